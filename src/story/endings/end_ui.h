#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

// The ending screen: the ending's stone animation, the credits, and then its title with the ways back to a chapter
// and to the menu.
class EndUI : public Component {
 public:
  std::vector<Handle<CanvasGroup>> stones;
  Handle<CanvasGroup> OneStone;
  Handle<CanvasGroup> MakealistCanva;
  Handle<Text> MakeText;
  Handle<CanvasGroup> TitleCanvas;
  Handle<Text> MainText;
  Handle<Text> ContentText;
  // The lighthouse's light over the title, as much of it as the ending leaves.
  Handle<Image> LightImg;
  Handle<Button> BackNodeBtn;
  Handle<Button> BackMainBtn;
  Handle<Button> JoinBtn;
  // The number of the ending on show.
  int endindex = 0;

  void Open(const std::string& content, int index);

  void BackNodeOnclick();
  void BackMainOnclick();
  void JoinOnclick();

  // Plays the row of stones and the credits, whatever the ending.
  void StartEnd();
  void StartEnd2() {}

  // No ending uses these four. Each ends with the credits and the title, as every animation does; the stones, the
  // credits and the title start from where the screen has them at first, so that one may follow another.
  enum class UnusedAnimation { kRowOutAtOnce, kBrief, kDarts, kPasses };
  void PlayUnused(UnusedAnimation animation);

 private:
  void Started() override;

  // The stone animations, without the credits that follow each.
  Sequence StoneRow();
  Sequence StoneGrows();
  Sequence StoneShrinks();
  Sequence StoneStays();
  Sequence StonesDoIeTTT2();
  Sequence StonesDoIe2();
  Sequence StonesDoIe3();
  Sequence StonesDoIe4();

  Sequence FadeRow(float alpha, float seconds, float interval);
  Sequence ThenCredits(Sequence stones);
  Sequence CommonMakeList();
};

}  // namespace dravok

#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

// The final choice at the stone. Its first stage asks yes or no, and warns once before it takes a no. Its second offers
// only yeses, until a way to let go appears for the player who waits.
class ChooseUI : public Component {
 public:
  Handle<CanvasGroup> canvasGroup;
  int type = 0;
  // The two stages.
  std::array<Handle<Node>, 2> Chooses;

  Handle<Button> YesBtn;
  Handle<Button> NoBtn;
  // The warning, and the no button's caption.
  Handle<CanvasGroup> Tip;
  Handle<Text> LeaveText;

  // The second stage, in the order in which it is revealed.
  std::vector<Handle<CanvasGroup>> objs;
  Handle<CanvasGroup> Surrender_canvas;
  std::vector<Handle<Button>> EndYess;
  Handle<Button> LetgoBtn;

  // `stage` is 1 or 2.
  void InitData(int stage);
  void YesOnClick();
  void NoOnclick();
  void EndYes();
  void LetgoOnClick();

 private:
  void Created() override;
  Sequence Reveal();
  // The second no.
  void Leave();
  void Conclude(int interlude);
};

}  // namespace dravok

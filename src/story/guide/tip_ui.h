#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "story/guide/full_tip.h"
#include "story/script/lines.h"

namespace dravok {

// The hint screen. It lists the hints of the story's current stage with the next thing to do standing out, or shows
// one of the tutorial's illustrated pages.
class TipUI : public Component {
 public:
  std::vector<Handle<Node>> Guides;
  Handle<Button> CloseBtn;
  Handle<Text> TipContentText;
  Handle<CanvasGroup> m_canvasgroup;
  // The hints by story step.
  std::map<int, script::Lines> tipdic;
  Handle<dravok::FullTip> FullTip;
  // The layer that holds `Guides`.
  Handle<Node> GuideObj;
  // The hints' own heading. A page has its own, and this one would show through it while the screen fades in.
  Handle<Node> Heading;

  void Init();
  void OpenTip();
  // `subindex` counts the lines of story step `mainindex` from 1.
  void SetTip(int mainindex, int subindex);
  void OpenGuide(int index);
  void OnFullClick();
  void OnClose();

 private:
  void Created() override;
  void Started() override;

  void AskForFullAnswer();
};

}  // namespace dravok

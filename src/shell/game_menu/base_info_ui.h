#pragma once

#include "engine/core/node.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

// A surveying overlay with a progress bar. No screen of the story opens it.
class BaseInfoUI : public Component {
 public:
  Handle<Text> Name;
  Handle<Text> ProgressText;
  Handle<Node> ProgressImg;
  Handle<Node> SurvyingObj;
  Handle<CanvasGroup> SurvyingCanveGroup;  // On `SurvyingObj`.

  // Shows the overlay, which closes by itself.
  void OpenSurvyIng();
  void CloseSurvyIng();
  // `val` is in per cent.
  void ToProgress(int val);
};

}  // namespace dravok

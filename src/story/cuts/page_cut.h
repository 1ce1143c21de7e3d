#pragma once

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace dravok {

// The intro card: a numbered title, a text, and a loading icon that turns for a while and then points onward. CutUI
// shows and hides it.
class PageCut : public Component {
 public:
  static constexpr float kLoadingSeconds = 5;
  static constexpr float kTitleAwayX = -250;

  Handle<Text> IndexText;
  Handle<Text> MainText;
  Handle<Node> PageTitleObj;
  Handle<Text> ContentText;
  Handle<Node> IconObj;
  Handle<Node> LoadingObj;
  Handle<Text> loadsignTx;
  Handle<Button> NextBtn;
  float NextTime = kLoadingSeconds;
  // Degrees in a frame.
  float speed = 5;
  Vec3 Loadrotation{0, 0, -90};
  bool OpenLoad = false;
  bool OpenNext = false;

  void LoadIng();

 private:
  void Tick() override;
};

}  // namespace dravok

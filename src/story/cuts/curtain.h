#pragma once

#include <vector>

#include "engine/time/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"

namespace dravok {

// Lies under screens that cover the whole of what is below them and follow one another, and hides that until the last
// of them has gone. While one fades out and the next fades in, nothing below shows through and nothing there can be
// touched. It grows with the first screen's own fade and fades when none is left. It takes the camera's colour, so a
// screen that lets the tint through still shows it.
class Curtain : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  // On the curtain's node, which stays active so that it notices a screen at once.
  Handle<CanvasGroup> group;
  Handle<Image> cloth;
  // What it covers for. A screen counts while it is active and not wholly faded, at the opacity of its own group if it
  // has one.
  std::vector<Handle<Node>> screens;

 private:
  void Tick() override;

  Tween fade_;
};

}  // namespace dravok

#pragma once

#include <vector>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"

namespace dravok {

// Lies under the screens that cover the whole of what is below them, as the backdrop that each of them would have of
// its own: as opaque as the most opaque of them, and holding the pointer only while one of them would, that is, while
// one is up and not fading away. It takes the camera's colour, so a screen that lets the tint through still shows it.
class Curtain : public Component {
 public:
  // On the curtain's node, which stays active so that it notices a screen at once.
  Handle<CanvasGroup> group;
  Handle<Image> cloth;
  // What it lies under. A screen counts while it is active, at the opacity of its own group if it has one.
  std::vector<Handle<Node>> screens;

 private:
  void Tick() override;
};

}  // namespace dravok

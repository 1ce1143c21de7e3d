#pragma once

#include "engine/core/node.h"
#include "story/cuts/cg_ui.h"

namespace dravok {

// Sits on the slide show's picture, and passes the events of the picture's animation on to the show.
class CgImage : public Component {
 public:
  static constexpr Vec3 kStart{-372, 40, 0};

  Handle<CGUI> cgui;

  void TriggerRecycleText() { cgui->RecycleContent(); }
  void AmEndPlay() {
    node().SetLocalPosition(kStart);
    cgui->Next();
  }
};

}  // namespace dravok

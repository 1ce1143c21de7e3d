#pragma once

#include <array>

#include "engine/core/action.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"

namespace dravok {

// The background of the stone's window, which turns between two colours.
class ItemBackUI : public Component {
 public:
  static constexpr int kDark = 0, kLight = 1;

  Handle<Image> image;
  Handle<CanvasGroup> m_canvasgroup;
  std::array<Color, 2> colors;

  void DoColor(int index, Action action = nullptr);
  // A flash: light for two seconds, then dark.
  void DoWhite();
  void DoBlack();
  // Dark and opaque, at once.
  void Restore();
};

}  // namespace dravok

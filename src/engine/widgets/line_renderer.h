#pragma once

#include <vector>

#include "engine/widgets/graphic.h"

namespace dravok {

// A line through points given in canvas units, wherever its node is. It never catches the pointer.
class LineRenderer : public Graphic {
 public:
  LineRenderer() { catches_pointer = false; }

  const std::vector<Vec3>& Points() const { return points_; }
  LineRenderer& SetPoints(std::vector<Vec3> points);
  LineRenderer& SetWidth(float width);

  void Paint(Painter& painter, const Visible& visible) override;

 private:
  std::vector<Vec3> points_;
  float width_ = 4;
};

}  // namespace dravok

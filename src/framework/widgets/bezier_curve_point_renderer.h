#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/line_renderer.h"

namespace dravok {

// Draws a line along the Bezier curve of some nodes, and follows them as they move.
class BezierCurvePointRenderer : public Component {
 public:
  Handle<LineRenderer> lineRenderer;
  // Samples along the curve.
  int vertexCount = 24;
  std::vector<Handle<Node>> positions;
  std::vector<Vec3> pointList;
  bool run = false;

  void Init(Handle<Node> point1, Handle<Node> point2, Handle<Node> point3);
  // Samples the curve into `pointList`, which always ends on the last control point.
  void BezierCurveWithUnlimitPoints();
  // The point at `t`, 0 to 1, for any number of control points but none.
  static Vec3 UnlimitBezierCurve(const std::vector<Handle<Node>>& trans, float t);

 private:
  void Tick() override;
};

}  // namespace dravok

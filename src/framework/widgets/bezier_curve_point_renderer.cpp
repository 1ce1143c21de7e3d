#include "framework/widgets/bezier_curve_point_renderer.h"

#include <algorithm>
#include <cmath>

namespace dravok {

void BezierCurvePointRenderer::Init(Handle<Node> point1, Handle<Node> point2, Handle<Node> point3) {
  pointList.clear();
  positions = {point1, point2, point3};
  run = true;
}

void BezierCurvePointRenderer::Tick() {
  // The control points belong to other nodes, which may go before the line does.
  if (!run || !std::ranges::all_of(positions, &Handle<Node>::Get)) return;
  BezierCurveWithUnlimitPoints();
  lineRenderer->SetPoints(pointList);
}

void BezierCurvePointRenderer::BezierCurveWithUnlimitPoints() {
  pointList.clear();
  // With no samples asked for, the step is endless and only the start is taken; a negative count would never end.
  const float step = vertexCount > 0 ? 1.f / static_cast<float>(vertexCount) : INFINITY;
  for (float t = 0; t <= 1; t += step) pointList.push_back(UnlimitBezierCurve(positions, t));
  pointList.push_back(positions.back()->WorldPosition());
}

Vec3 BezierCurvePointRenderer::UnlimitBezierCurve(const std::vector<Handle<Node>>& trans, float t) {
  t = std::clamp(t, 0.f, 1.f);
  std::vector<Vec3> points;
  for (const Handle<Node>& point : trans) points.push_back(point->WorldPosition());
  // De Casteljau's construction.
  for (; points.size() > 1; points.pop_back()) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] = Lerp(points[i], points[i + 1], t);
  }
  return points.at(0);
}

}  // namespace dravok

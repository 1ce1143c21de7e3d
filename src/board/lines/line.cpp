#include "board/lines/line.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/item_unit.h"
#include "framework/widgets/button_extension.h"

namespace dravok {
namespace {

constexpr float kTapAreaHeight = 100;
// A pin's head lies this far out of the unit, so that the unit's edge does not cut it.
constexpr float kPinClearance = 9;

// How far along `way` from `start`, which lies within `area`, the edge of `area` is, in lengths of `way`.
float ToEdge(const Rect& area, Vec2 start, Vec2 way) {
  float along = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 2; ++axis) {
    if (way[axis] > 0) along = std::min(along, (area.max[axis] - start[axis]) / way[axis]);
    if (way[axis] < 0) along = std::min(along, (area.min[axis] - start[axis]) / way[axis]);
  }
  return along;
}

// What the unit shows of itself, in the plane of the thread; empty for one without a face.
Rect FaceIn(const Transform2D& plane, const ItemUnit* unit) {
  if (!unit || !unit->SelectImg) return {};
  const Rect world = unit->SelectImg->node().WorldRect();
  const Vec2 a = plane.Unapply(world.min), b = plane.Unapply(world.max);
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

void Line::Created() {
  img = LineUnit->Get<Image>();
  LineBtn->on_click.Add(this, [this] { LineOnclik(); });
  LineBtnExtension->onDoubleClick.Add(this, [] { LineUnitManager::Instance()->DeletLine(); });
}

// Whatever moved an end, a drag, a tween, the story, the board's pan and zoom or a change above it, the line follows;
// but a line whose ends and plane stayed where they were would measure itself to the same place, so it leaves that.
void Line::Tick() {
  if (!itemA || !itemB || !Aitem || !Bitem) return;
  if (Aitem->MovedSince(measured_) || Bitem->MovedSince(measured_) || node().MovedSince(measured_)) DrawLine();
}

void Line::Init(Handle<ItemUnit> a, Handle<ItemUnit> b, Action action) {
  itemA = a;
  itemB = b;
  Aitem = a->LinePoint;
  Bitem = b->LinePoint;
  DrawLine(std::move(action));
}

void Line::DrawLine(Action action) {
  if (!Aitem || !Bitem) return;
  // Taken before measuring, so that a move made while the line draws is not missed.
  measured_ = Node::Moves();
  const Transform2D plane = node().WorldTransform();
  const Vec2 from = plane.Unapply(Vec2(Bitem->WorldPosition()));
  const Vec2 span = plane.Unapply(Vec2(Aitem->WorldPosition())) - from;
  length_ = Length(span);
  LineUnit->SetLocalPosition(from).SetRotation(std::atan2(span.y, span.x) * kDegreesPerRadian);
  LineBtn->node().SetSize({length_, kTapAreaHeight});
  PlacePins(plane, from, span);
  if (connecting && !growth_) Grow(std::move(action));
  ShapeBar();
}

void Line::PlacePins(const Transform2D& plane, Vec2 from, Vec2 span) {
  if (!pins[0] || !pins[1]) return;
  const Rect faces[2] = {FaceIn(plane, itemB.Get()), FaceIn(plane, itemA.Get())};
  const Vec2 ends[2] = {from, from + span};
  const Vec2 outwards[2] = {span, -span};
  float used = 0;
  Vec2 places[2];
  for (int end = 0; end < 2; ++end) {
    const bool measurable = length_ > 0 && !faces[end].Empty() && faces[end].Contains(ends[end]);
    const float along = measurable ? ToEdge(faces[end], ends[end], outwards[end]) + kPinClearance / length_ : 1;
    used += along;
    places[end] = ends[end] + outwards[end] * along;
  }
  // Units that overlap leave no thread between them to pin.
  pinned_ = used < 1;
  for (int end = 0; end < 2; ++end) pins[end]->node().SetLocalPosition(Vec3(places[end], 0));
}

void Line::Grow(Action action) {
  grown_ = 0;
  growth_ = tween::Number(this, 0, 1, 0.25f, [this](float part) {
    grown_ = part;
    ShapeBar();
  });
  growth_.OnComplete(this, [this, action = std::move(action)] {
    if (action) action();
    connecting = false;
  });
}

void Line::ShapeBar() {
  LineUnit->SetSize({length_ * grown_, lineWidth});
  // A's pin waits for the thread to reach it.
  if (pins[0]) pins[0]->node().SetActive(pinned_);
  if (pins[1]) pins[1]->node().SetActive(pinned_ && grown_ >= 1);
  if (selecting) DelectFollow();
}

Handle<ItemUnit> Line::OtherEnd(const ItemUnit& unit) const {
  if (itemA == &unit) return itemB;
  return itemB == &unit ? itemA : nullptr;
}

void Line::LineOnclik() {
  if (selecting) return;
  LineUnitManager::Instance()->SetLine(this);
  selecting = true;
}

void Line::ChangeColor(Color color) {
  img->SetColor(color);
  for (const Handle<Image>& pin : pins) {
    if (pin) pin->SetColor(color);
  }
}

void Line::DelectFollow() { UnitItemManager::Instance()->DelectObj->SetWorldPosition(DelectPivot->WorldPosition()); }

void Line::Clear() {
  itemA = itemB = nullptr;
  Aitem = Bitem = nullptr;
  selecting = false;
}

void Line::OnRecycle() {
  ChangeColor(LineUnitManager::Instance()->colors[0]);
  Clear();
  LineUnit->SetSize({0, lineWidth});
  pinned_ = false;
  for (const Handle<Image>& pin : pins) {
    if (pin) pin->node().SetActive(false);
  }
  connecting = false;
}

}  // namespace dravok

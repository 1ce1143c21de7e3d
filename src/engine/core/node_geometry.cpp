/*
 * Computes where a node lies and how large it is from its anchors, pivot, size delta, scale and
 * rotation. Nothing derived is stored: Size, LocalRect and WorldTransform climb through the
 * parents on each call. The setters turn the wanted value back into the stored fields by using the
 * parent's rectangle as it is at that moment. Changes of shape go through AssignShape, which asks
 * for a new layout only where one could be affected; position, scale and rotation only mark the
 * node as changed and moved.
 */
#include <cmath>

#include "engine/core/changes.h"
#include "engine/core/node.h"

namespace dravok {
namespace {

bool LayoutAtOrBelow(const Node& node) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (LayoutAtOrBelow(node.Child(i))) return true;
  }
  return !node.Layouts().empty();
}

}  // namespace

// A line that follows a dragged card changes its size every frame, and no layout cares.
void Node::AssignShape(Vec2& field, Vec2 value) {
  if (!changes::Assign(field, value)) return;
  Changed();
  Moved();
  const Node* above = parent_;
  while (above && above->layouts_.empty()) above = above->parent_;
  // A layout matters on a strict ancestor, or on the node itself and its descendants; the subtree
  // is searched only when no ancestor has one.
  if (above || LayoutAtOrBelow(*this)) changes::NeedLayout();
}

Node& Node::SetPivot(Vec2 pivot) {
  AssignShape(pivot_, pivot);
  return *this;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  AssignShape(anchor_min_, min);
  AssignShape(anchor_max_, max);
  return *this;
}

Node& Node::SetAnchoredPosition(Vec2 position) {
  if (changes::Assign(anchored_position_, position)) {
    Changed();
    Moved();
  }
  return *this;
}

// With anchors from 0 to 1, a parent 200 wide and a delta of -20, the width is 180. With equal
// anchors the delta is the size itself, and the climb ends here.
Vec2 Node::Size() const { return anchor_min_ == anchor_max_ || !parent_ ? size_delta_ : SizeIn(parent_->Size()); }

Node& Node::SetSize(Vec2 size) {
  AssignShape(size_delta_, size - (anchor_max_ - anchor_min_) * ParentRect().Size());
  return *this;
}

Node& Node::SetWidth(float width) {
  AssignShape(size_delta_, {width - (anchor_max_.x - anchor_min_.x) * ParentRect().Size().x, size_delta_.y});
  return *this;
}

Node& Node::SetHeight(float height) {
  AssignShape(size_delta_, {size_delta_.x, height - (anchor_max_.y - anchor_min_.y) * ParentRect().Size().y});
  return *this;
}

Node& Node::Place(Vec2 point, Vec2 offset, Vec2 size) {
  // The size comes after the anchors because SetSize subtracts the span between them, which is
  // zero by then.
  return SetAnchors(point, point).SetPivot(point).SetAnchoredPosition(offset).SetSize(size);
}

Node& Node::Stretch(Insets insets) {
  SetAnchors({0, 0}, {1, 1});
  AssignShape(size_delta_, {-insets.left - insets.right, -insets.top - insets.bottom});
  // In a parent 200 wide with its pivot at the centre, insets of 10 left and 30 right give a delta
  // of -40 and a position of 10 - 20 = -10. The node is 160 wide and runs from -90 to 70.
  return SetAnchoredPosition(Vec2(insets.left, insets.bottom) + size_delta_ * pivot_);
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  // A width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size * pivot_, size * (1.f - pivot_)};
}

Rect Node::WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

Vec2 Node::AnchorPointIn(const Rect& parent_rect) const {
  return parent_rect.min + parent_rect.Size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

Vec3 Node::LocalPosition() const { return Vec3(AnchorPointIn(ParentRect()) + anchored_position_, z_); }

Node& Node::SetLocalPosition(Vec3 position) {
  z_ = position.z;
  return SetAnchoredPosition(Vec2(position) - AnchorPointIn(ParentRect()));
}

Vec3 Node::WorldPosition() const {
  float z = 0;
  for (const Node* node = this; node; node = node->parent_) z += node->z_;
  return Vec3(WorldTransform().origin, z);
}

Node& Node::SetWorldPosition(Vec3 position) {
  // WorldTransform is the identity for a node without a parent, so there is no position to set.
  if (!parent_) return *this;
  return SetLocalPosition(Vec3(parent_->WorldToLocal(Vec2(position)), position.z - parent_->WorldPosition().z));
}

Node& Node::SetScale(Vec3 scale) {
  if (changes::Assign(scale_, scale)) {
    Changed();
    Moved();
  }
  return *this;
}

Node& Node::SetRotation(float degrees) {
  if (changes::Assign(rotation_, degrees)) {
    Changed();
    Moved();
  }
  return *this;
}

Transform2D Node::TransformIn(const Rect& parent_rect) const {
  const float radians = rotation_ / kDegreesPerRadian;
  const Vec2 along = rotation_ == 0 ? Vec2(1, 0) : Vec2(std::cos(radians), std::sin(radians));
  // The y axis is the x direction turned a quarter counter-clockwise: 90 degrees with a scale of
  // (2, 3) gives the axes (0, 2) and (-3, 0).
  return {along * scale_.x, Vec2(-along.y, along.x) * scale_.y, AnchorPointIn(parent_rect) + anchored_position_};
}

Transform2D Node::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * TransformIn(parent_->LocalRect()) : Transform2D{};
}

}  // namespace dravok

/*
 * Lays out a tree in one walk with two kinds of step. On the way down a layout can hand sizes to
 * its children, and on the way up it sizes its node from the finished children and places them. A
 * stretched text thus knows its width before its height is measured.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <cmath>

namespace dravok {

void RebuildLayout(Node& root) {
  for (Layout* layout : root.Layouts()) layout->BeforeChildren();
  for (int i = 0; i < root.ChildCount(); ++i) {
    // Inactive children are skipped with all below them, but `root` itself is not tested.
    if (root.Child(i).ActiveSelf()) RebuildLayout(root.Child(i));
  }
  for (Layout* layout : root.Layouts()) layout->AfterChildren();
}

std::vector<Node*> StackLayout::Members() const {
  std::vector<Node*> members;
  for (int i = 0; i < node().ChildCount(); ++i) {
    Node& child = node().Child(i);
    if (child.ActiveSelf() && !child.Doomed() && !child.Implementing<IgnoreLayout>()) members.push_back(&child);
  }
  return members;
}

void StackLayout::BeforeChildren() {
  if (!stretch_children) return;
  for (Node* child : Members()) {
    if (axis == Axis::kVertical) {
      child->SetWidth(node().Size().x - padding.left - padding.right);
    } else {
      child->SetHeight(node().Size().y - padding.top - padding.bottom);
    }
  }
}

void StackLayout::AfterChildren() {
  // Index 1 is y and 0 is x, so the code below serves both axes.
  const int along = axis == Axis::kVertical;
  const int across = 1 - along;
  const std::vector<Node*> members = Members();

  Vec2 content{0, 0};
  for (const Node* child : members) {
    // Spacing goes before each member but the first: heights of 30 and 50 with a spacing of 10
    // make 90.
    content[along] += child->Size()[along] + (child == members.front() ? 0 : spacing);
    content[across] = std::max(content[across], child->Size()[across]);
  }
  const Vec2 margin{padding.left + padding.right, padding.top + padding.bottom};
  // The node must have its final size before its rectangle is read below.
  if (fit_width) node().SetWidth(std::max(content.x + margin.x, min_size.x));
  if (fit_height) node().SetHeight(std::max(content.y + margin.y, min_size.y));

  // Offsets run rightward and downward from the top left corner.
  const Rect rect = node().LocalRect();
  const Vec2 corner{rect.min.x + padding.left, rect.max.y - padding.top};
  const Vec2 room = rect.Size() - margin;
  // Offsets grow downward while alignment grows upward, hence the flip in y. With a room of 200,
  // content of 90 and an alignment of 0.5, the first child starts 55 down.
  const Vec2 bias{alignment.x, 1 - alignment.y};
  Vec2 offset = (room - content) * bias;
  for (Node* child : members) {
    const Rect own = child->LocalRect();
    offset[across] = (room[across] - own.Size()[across]) * bias[across];
    // Taking off the child's own left and top edges puts its corner there, wherever its origin
    // lies.
    child->SetLocalPosition(Vec2(corner.x + offset.x - own.min.x, corner.y - offset.y - own.max.y));
    offset[along] += own.Size()[along] + spacing;
  }
}

void FitToText::AfterChildren() {
  if (!text) return;
  // A wrap width of 0 means no wrapping. A `max_width` of 300 with a margin of 20 wraps at 280.
  const float wrap_width = fit_width ? (max_width > 0 ? max_width - margin.x : 0) : node().Size().x - margin.x;
  const Vec2 size = text->PreferredSize(wrap_width) + margin;
  // Rounded up, so that the text is never a hair too wide for the box that was made for it.
  if (fit_width) node().SetWidth(std::max(std::ceil(size.x), min_size.x));
  if (fit_height) node().SetHeight(std::max(std::ceil(size.y), min_size.y));
}

}  // namespace dravok

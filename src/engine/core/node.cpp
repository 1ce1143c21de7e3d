/*
 * Keeps the scene's tree: adding, moving, finding and ordering nodes, switching them on and off,
 * and attaching components. Each parent owns its children through unique_ptr, while parent_ is a
 * plain pointer back that has to be kept in step with that ownership. Edits leave two kinds of
 * trace: Changed marks a node and its ancestors for the next visibility walk, and Moved stamps the
 * node from a shared counter that MovedSince reads. Edits that can alter which components are
 * active end in Lifecycle::Refresh, after the tree is consistent again.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/changes.h"
#include "engine/core/lifecycle.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"

namespace dravok {

std::uint64_t Node::next_walk_ = 1;
bool Node::changed_since_walk_ = true;
std::uint64_t Node::moves_ = 0;

// A new node starts out marked as changed and as moved, so a count taken before it existed finds
// it moved.
Node::Node(std::string node_name) : name(std::move(node_name)), changed_before_walk_(next_walk_), moved_in_(++moves_) {
  changed_since_walk_ = true;
}
Node::~Node() = default;

// A node that changed has all its ancestors marked as well, so the marking stops at the first that is.
void Node::Changed() {
  changed_since_walk_ = true;
  for (Node* node = this; node && node->changed_before_walk_ != next_walk_; node = node->parent_) {
    node->changed_before_walk_ = next_walk_;
  }
}

// A node's place on the canvas depends on its own values and on those of its ancestors, and on nothing else.
bool Node::MovedSince(std::uint64_t count) const {
  // The counter is shared by all nodes, so an unchanged count answers without climbing the tree.
  if (moves_ == count) return false;
  for (const Node* node = this; node; node = node->parent_) {
    // With a count of 7, an ancestor whose last move was number 9 makes this true, even if the
    // node itself last moved at 3.
    if (node->moved_in_ > count) return true;
  }
  return false;
}

NodeFlag& NodeFlag::operator=(bool value) {
  if (value == value_) return *this;
  value_ = value;
  if (Node* node = owner_.HostNode()) node->Changed();
  return *this;
}

Node& Node::AddChild(std::string child_name) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(child_name)));
  child.parent_ = this;
  // The child's constructor marked only the child, so the parent's chain is marked from here.
  Changed();
  changes::NeedLayout();
  return child;
}

// Takes the node out of its parent and hands its ownership to the caller, who must store it and
// set parent_ again. The node must have a parent.
std::unique_ptr<Node> Node::Detach() {
  // Marks the old ancestors while the link to them still exists.
  parent_->Changed();
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  changes::NeedLayout();
  return self;
}

void Node::SetParent(Handle<Node> parent, Keep keep) {
  Node& target = parent ? *parent : Lifecycle::Root();
  if (&target == parent_) return;
  // IsWithin counts a node as within itself, so this also refuses a node as its own parent.
  // Nothing has been changed when it throws.
  if (target.IsWithin(*this)) throw std::logic_error("a node cannot hang below itself: " + Path());

  // These four values depend on the old ancestors, so they are read before the node is detached.
  const bool was_active = ActiveInHierarchy();
  const Vec3 position = WorldPosition();
  const Vec2 size = Size();
  const Transform2D old_frame = parent_->WorldTransform();
  target.children_.push_back(Detach());
  parent_ = &target;
  // The new ancestors need their own marking: the node may already be marked, and then its own
  // Changed call would stop before reaching them.
  target.Changed();
  Changed();
  Moved();

  const Transform2D new_frame = target.WorldTransform();
  // An invertible frame has two axes of nonzero length, so the divisions below are never by zero.
  // Under a collapsed parent the node keeps its local values instead.
  if (keep == Keep::kPlaceOnScreen && new_frame.Invertible()) {
    // Moving from a parent frame scaled by 2 to one scaled by 4 multiplies the local scale by 2 /
    // 4, which leaves the scale on screen as it was.
    scale_.x *= Length(old_frame.x_axis) / Length(new_frame.x_axis);
    scale_.y *= Length(old_frame.y_axis) / Length(new_frame.y_axis);
    const auto angle = [](const Transform2D& frame) { return std::atan2(frame.x_axis.y, frame.x_axis.x); };
    rotation_ += (angle(old_frame) - angle(new_frame)) * kDegreesPerRadian;
    SetSize(size).SetWorldPosition(position);
  }
  if (was_active != ActiveInHierarchy()) Lifecycle::Refresh(*this);
}

std::vector<Handle<Node>> Node::Children() const {
  std::vector<Handle<Node>> handles;
  for (const auto& child : children_) handles.push_back(child.get());
  return handles;
}

// Takes the first child whose name matches the first part of the path and stays with it: when two
// siblings share a name, the second is not searched even if the rest of the path exists only
// there.
Handle<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? Handle<Node>(child.get()) : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Handle<Node> Node::FindTagged(std::string_view wanted) {
  // An inactive node hides its whole subtree from the search. Ancestors are not looked at.
  if (!active_) return nullptr;
  if (tag == wanted) return this;
  for (const auto& child : children_) {
    if (Handle<Node> found = child->FindTagged(wanted)) return found;
  }
  return nullptr;
}

// Leaves out the root's name, so a node Close in a top-level node Frame gives Frame/Close, which
// Find on the root accepts.
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  // Detach clears parent_, so the parent is remembered here to put the node back.
  Node* parent = parent_;
  std::unique_ptr<Node> self = Detach();
  // The index counts places after the removal: moving A to 2 in A, B, C inserts it at the end of
  // B, C and gives B, C, A.
  parent->children_.insert(parent->children_.begin() + index, std::move(self));
  parent_ = parent;
  parent->Changed();
}

void Node::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

bool Node::ActiveInHierarchy() const { return active_ && (!parent_ || parent_->ActiveInHierarchy()); }

Node& Node::SetActive(bool active) {
  // Comes before the early return, so that showing a node that is already active still cancels a
  // pending hide.
  if (active && group_) group_->CancelHide();
  if (active == active_) return *this;
  active_ = active;
  Changed();
  changes::NeedLayout();
  Lifecycle::Refresh(*this);
  return *this;
}

Node& Node::CreateWhileHidden() {
  create_while_hidden_ = true;
  Lifecycle::Refresh(*this);
  return *this;
}

void Node::Destroy() { Lifecycle::Doom(*this); }

bool Node::Doomed() const { return doomed_ || (parent_ && parent_->Doomed()); }

void Node::SurviveSceneChanges() {
  SetParent(nullptr);
  survives_ = true;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  // The three casts fill the views that point into components_. One component may enter several,
  // and a later CanvasGroup replaces an earlier one in group_.
  if (auto* graphic = dynamic_cast<Graphic*>(&attached)) graphics_.push_back(graphic);
  if (auto* layout = dynamic_cast<Layout*>(&attached)) layouts_.push_back(layout);
  if (auto* group = dynamic_cast<CanvasGroup*>(&attached)) group_ = group;
  Changed();
  changes::NeedLayout();
  Lifecycle::Refresh(*this);
  return attached;
}

Node& Node::SetCanvasOrder(int order) {
  if (canvas_order_ != order) Changed();
  canvas_order_ = order;
  changes::NeedRedraw();
  return *this;
}

Node& Node::SetMask(bool mask) {
  if (changes::Assign(mask_, mask)) Changed();
  return *this;
}

}  // namespace dravok

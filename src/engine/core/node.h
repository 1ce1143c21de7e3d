#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace dravok {

class CanvasGroup;
class Graphic;
class Layout;

// What a node keeps when it gets a new parent.
enum class Keep { kLocalValues, kPlaceOnScreen };

// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// A rectangle in the scene's tree. It owns its children and its components. A new node is active, 100 by 100 units,
// and anchored and pivoted at the centre of its parent. "World" values are canvas units: origin at the centre of the
// screen, y upward.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;
  Node* HostNode() const override { return const_cast<Node*>(this); }

  std::string name;
  std::string tag;
  int layer = 0;

  // --- Tree
  Node& AddChild(std::string child_name);
  // The scene's root for a node at the top level.
  Handle<Node> Parent() const { return parent_; }
  // An empty handle moves the node to the top level of the scene.
  void SetParent(Handle<Node> parent, Keep keep = Keep::kLocalValues);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  // A copy, which stays safe to walk while the tree changes.
  std::vector<Handle<Node>> Children() const;
  // The descendant at a path of names such as "Frame/Close".
  Handle<Node> Find(std::string_view path) const;
  // The first active node with this tag, from this node down.
  Handle<Node> FindTagged(std::string_view wanted);
  std::string Path() const;
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  void SendToBack() { SetSiblingIndex(0); }

  // --- Life
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  // Showing a node, even one that is still active, cancels its pending `tween::FadeAndHide`.
  Node& SetActive(bool active);
  // For builders: runs the creation steps of this node and those below it with the scene's, though it is hidden.
  Node& CreateWhileHidden();
  // The node goes at the end of the frame; none of its callbacks runs in between.
  void Destroy();
  bool Doomed() const;
  // Moves the node to the top level and keeps it there across scene changes.
  void SurviveSceneChanges();

  // --- Components
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  Handle<T> Get() const {
    return Implementing<T>();
  }
  // Like `Get`, for interfaces that are not components. Use the pointer at once; do not keep it.
  template <class T>
  T* Implementing() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // From this node up.
  template <class T>
  Handle<T> GetInParents() const {
    if (T* own = Implementing<T>()) return own;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }
  // From this node down in tree order, hidden nodes included.
  template <class T>
  std::vector<Handle<T>> GetAllInChildren() const {
    std::vector<Handle<T>> found;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) {
      for (const Handle<T>& match : child->GetAllInChildren<T>()) found.push_back(match);
    }
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<Layout*>& Layouts() const { return layouts_; }

  // --- Rectangle
  Vec2 Pivot() const { return pivot_; }
  Node& SetPivot(Vec2 pivot);
  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  // Of the pivot, from the anchor.
  Vec2 AnchoredPosition() const { return anchored_position_; }
  Node& SetAnchoredPosition(Vec2 position);
  Vec2 Size() const;
  Node& SetSize(Vec2 size);
  Node& SetWidth(float width);
  Node& SetHeight(float height);
  // Anchors and pivots the node at one point of its parent, `offset` away from it.
  Node& Place(Vec2 point, Vec2 offset, Vec2 size);
  // Makes the node fill its parent, whatever its size.
  Node& Stretch(Insets insets = {});
  // In the node's own plane, where the pivot is the origin.
  Rect LocalRect() const;
  Rect WorldRect() const;

  // --- Transform. z is carried, but plays no part in drawing or picking.
  // Of the pivot, from the parent's pivot.
  Vec3 LocalPosition() const;
  Node& SetLocalPosition(Vec3 position);
  Node& SetLocalPosition(Vec2 position) { return SetLocalPosition(Vec3(position, z_)); }
  Vec3 WorldPosition() const;
  Node& SetWorldPosition(Vec3 position);
  Node& SetWorldPosition(Vec2 position) { return SetWorldPosition(Vec3(position, WorldPosition().z)); }
  Vec3 Scale() const { return scale_; }
  Node& SetScale(Vec3 scale);
  Node& SetScale(float scale) { return SetScale(Vec3(scale, scale, scale)); }
  // Degrees, counter-clockwise, against the parent.
  float Rotation() const { return rotation_; }
  Node& SetRotation(float degrees);
  Transform2D WorldTransform() const;
  Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Unapply(point); }
  Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Apply(point); }

  // --- Drawing
  // Makes the node a canvas of its own: it and all below it draw after everything of a lower order. The scene's is 0.
  Node& SetCanvasOrder(int order);
  std::optional<int> CanvasOrder() const { return canvas_order_; }
  // Makes the node a mask: nothing below it is drawn, or catches the pointer, outside its rectangle.
  Node& SetMask(bool mask);
  // Tells `CollectVisible` that what this node shows, or what catches the pointer on it, may have changed. The setters
  // here say so themselves; a component says it for what it keeps.
  void Changed();

  // --- Following
  // Counts the changes to the place, shape or parent of any node. Whatever follows a node keeps the count from when it
  // last measured it, and asks `MovedSince` whether it must measure again.
  static std::uint64_t Moves() { return moves_; }
  // Whether this node, or one above it, got another place, shape or parent since `Moves()` was `count`.
  bool MovedSince(std::uint64_t count) const;

 private:
  friend class Lifecycle;
  friend class VisibleCollector;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void AssignShape(Vec2& field, Vec2 value);
  Vec2 SizeIn(Vec2 parent_size) const { return size_delta_ + (anchor_max_ - anchor_min_) * parent_size; }
  Vec2 AnchorPointIn(const Rect& parent_rect) const;
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  Transform2D TransformIn(const Rect& parent_rect) const;
  void Moved() { moved_in_ = ++moves_; }

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Views of `components_`, so that the walk of each frame needs no casts.
  std::vector<Graphic*> graphics_;
  std::vector<Layout*> layouts_;
  CanvasGroup* group_ = nullptr;

  Vec2 pivot_ = anchor::kCenter;
  Vec2 anchor_min_ = anchor::kCenter;
  Vec2 anchor_max_ = anchor::kCenter;
  Vec2 anchored_position_{0, 0};
  Vec2 size_delta_{100, 100};
  float z_ = 0;
  Vec3 scale_{1, 1, 1};
  float rotation_ = 0;

  std::optional<int> canvas_order_;
  bool mask_ = false;
  bool active_ = true;
  bool create_while_hidden_ = false;
  bool doomed_ = false;
  bool survives_ = false;

  // For `CollectVisible`, which walks again only what changed: the walk after which this node or one below it last
  // changed, and the record that the last walk to reach the node kept of it.
  std::uint64_t changed_before_walk_;
  mutable std::uint64_t walked_in_ = ~std::uint64_t{0};
  mutable std::uint32_t walk_record_ = 0;
  // The number of the next walk, and whether any node changed since the last.
  static std::uint64_t next_walk_;
  static bool changed_since_walk_;

  // For `MovedSince`: the count of moves that this node's last move made.
  std::uint64_t moved_in_;
  static std::uint64_t moves_;
};

}  // namespace dravok

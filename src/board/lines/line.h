#pragma once

#include <array>
#include <cstdint>

#include "engine/core/node.h"
#include "engine/time/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "framework/pools/poolable.h"

namespace dravok {

class ButtonExtension;
class ItemUnit;

// The thread between two linked units. It grows from `itemB` towards `itemA`, stays attached to both, and can be
// selected with a tap and cut with two. It is drawn in its parent's plane, so panning and zooming leave its shape.
class Line : public Component, public IPoolable {
 public:
  static constexpr float lineWidth = 4;

  // The bar, pivoted at its left end.
  Handle<Node> LineUnit;
  Handle<ItemUnit> itemA;
  Handle<ItemUnit> itemB;
  Handle<Node> Aitem;
  Handle<Node> Bitem;
  // Where the delete button sits.
  Handle<Node> DelectPivot;
  // The heads of the pins that hold the thread where it leaves the units at its ends, B's and then A's: a thread that
  // only passes under a unit has none there, and so does not look as if it were tied to it.
  std::array<Handle<Image>, 2> pins;
  Handle<ButtonExtension> LineBtnExtension;
  Handle<Button> LineBtn;
  bool selecting = false;
  // The line has still to grow to its length.
  bool connecting = false;

  void Init(Handle<ItemUnit> a, Handle<ItemUnit> b, Action action);
  // `action` runs when a growing line has reached its end.
  void DrawLine(Action action = nullptr);
  // Empty when `unit` is at neither end.
  Handle<ItemUnit> OtherEnd(const ItemUnit& unit) const;

  void LineOnclik();
  void OnCreate() { connecting = true; }
  void CancelLine() { selecting = false; }
  void ChangeColor(Color color);
  void DelectFollow();
  void Clear();

  void OnSpawn() override {}
  void OnRecycle() override;

 private:
  void Created() override;
  void Tick() override;

  void Grow(Action action);
  void ShapeBar();
  void PlacePins(const Transform2D& plane, Vec2 from, Vec2 span);

  Handle<Image> img;
  float length_ = 0;
  float grown_ = 1;
  // The pins have room between the units.
  bool pinned_ = false;
  Tween growth_;
  // `Node::Moves()` when the line was last measured.
  std::uint64_t measured_ = 0;
};

}  // namespace dravok

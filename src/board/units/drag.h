#pragma once

#include <string_view>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/widgets/image.h"

namespace dravok {

class ItemUnit;
class Line;
class StoneClueItem;

// The handle by which the player moves a unit. Dropped on another unit, it pushes that one aside; in chapter 5 a label
// dropped on the stone goes into it.
class Drag : public Component, public DragHandler {
 public:
  // Tags of a unit's direct child that catches the pointer: an ordinary unit's, and the stone's.
  static constexpr std::string_view kUnitTag = "Item";
  static constexpr std::string_view kStoneTag = "Clue";
  static constexpr float bounceDistance = 170;

  // The tagged node that the pointer hovers over.
  Handle<Node> currentObj;
  std::vector<Handle<Line>> m_line;
  // These let the pointer through while the unit is dragged.
  std::vector<Handle<Image>> images;

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

  void EndDrag(Vec2 pos);
  void Bounce(Handle<Drag> active);
  // Where `rt2` is pushed to, from `rt1`.
  static Vec3 CalcBounceDestPos(Handle<Node> rt1, Handle<Node> rt2);

  void UpdateLineFrame();
  void ModifyNodeImageRaycast(bool isOpen);
  // Gives up a drag that is under way.
  void Recycle();

 private:
  void Created() override;
  void Tick() override;

  void Hover(Handle<Node> picked);
  void EndHover();
  bool FeedsStone() const;
  Handle<StoneClueItem> HoveredStone() const;

  Vec2 offset{0, 0};
  Handle<ItemUnit> m_itemunit;
  bool dragging_ = false;
};

}  // namespace dravok

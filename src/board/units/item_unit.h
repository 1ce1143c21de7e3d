#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/image.h"

namespace dravok {

class Drag;
class LabelItem;
class Line;

// Anything that lies on the board and can be the end of a line. It keeps the books of its links and its spawn slot;
// what a link, a drag or a selection means is left to the hooks that its kinds override.
class ItemUnit : public Component {
 public:
  static constexpr int kNoSlot = 1000;

  // Where lines attach.
  Handle<Node> LinePoint;
  std::vector<Handle<Line>> m_line;
  // The drag handle on the same node, if there is one.
  Handle<Drag> drag;
  // The units at the other ends of the lines, in the order in which the links were made.
  std::vector<Handle<ItemUnit>> m_units;
  // The selection frame, which is the most of what the unit covers of the board.
  Handle<Image> SelectImg;
  // Of the frame: normal, selected. Some kinds have more.
  std::vector<Color> colors;
  int ID = 0;
  // 0 for no limit.
  int LIMITCONTENT = 0;
  int AcquireBorn = kNoSlot;
  // Where the reset button sends the unit back to.
  Vec3 BornPostion{0, 0, 0};

  // `isthink`: the unit is changing its id, not being made.
  virtual void Init(int id, bool /*isthink*/) { ID = id; }
  virtual void OnCreat();
  virtual void OnRefresh() {}
  // Drops every link and the selection, and has the kind take the unit off the board in `Leave`: once, until the unit
  // is made again.
  void Recycle();

  virtual void OnDrag() {}
  virtual void OnDragBegin() {}
  virtual void OnDragEnd() {}
  virtual void OnCompleteTask(int /*taskid*/) {}
  virtual void OnLineCreate(Handle<ItemUnit> /*item*/) {}
  virtual void OnLineDestory(Handle<ItemUnit> /*item*/) {}
  virtual void OnDrak(Action /*action*/) {}
  virtual void OnUsual(Action /*action*/) {}

  // Attach and detach this end of a line, and run its link hook.
  virtual void SetLine(Handle<Line> line);
  virtual void RemoveLine(Handle<Line> line);
  virtual void ChangeSelectState();
  virtual void ChangeNormalState();

  // What the unit covers of the canvas, where no other unit is laid: its frame, and what its kind shows beyond it.
  virtual Rect Covers() const;

  // Whether a line leads to `unit`.
  bool Contain(Handle<ItemUnit> unit) const;
  bool IsExceed() const;
  void SetAcquireBorn(int index) { AcquireBorn = index; }
  // No link hook runs, at either end.
  void RemoveAllLine();
  std::vector<int> Getm_unitIds() const;
  // One entry for each link; empty where the other end is no label.
  std::vector<Handle<LabelItem>> GetUnitToLabelItems() const;

  // A card or label that has been recycled, and is fading out or parked.
  bool Leaving() const { return leaving_; }

 protected:
  void Created() override;
  // The kind's part of a recycle, after the links have gone: a fade, the pool, its spawn slot.
  virtual void Leave() {}
  // Takes `line`, and the unit at its other end, out of this unit's lists.
  virtual void Forget(Handle<Line> line);

  bool leaving_ = false;
};

}  // namespace dravok

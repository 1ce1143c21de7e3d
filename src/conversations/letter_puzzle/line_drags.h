#pragma once

#include "engine/core/node.h"
#include "engine/input/pointer.h"

namespace dravok {

class LetterItem;

// What the two kinds of line that can be dragged share: the block follows the pointer over the back slots.
class LineDrag : public Component, public DragHandler {
 public:
  Handle<LetterItem> letterItem;
  // The back slot hovered last.
  Handle<Node> currentObj;

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;

 protected:
  virtual bool Accepts(const Node& slot) const = 0;
  // Whether the block on `slot`, which stands for `key`, grows as the pointer arrives; `currentObj` is still the slot
  // before.
  virtual bool Enlarges(const Node& slot, int key) const = 0;

 private:
  Vec2 offset{0, 0};
};

// An exchange line: it changes places with the exchange line that it is dropped on.
class DragUI : public LineDrag {
 public:
  void DragEnded(const PointerEvent& event) override;

 private:
  bool Accepts(const Node& slot) const override;
  bool Enlarges(const Node& slot, int key) const override;
};

// The join fragment: it puts itself in front of whichever line it is dropped on.
class JoinLetterItem : public LineDrag {
 public:
  // The key of the line that it is joined to.
  int OwnLetterItemID = -1;

  void Init(Handle<LetterItem> block);
  void DragEnded(const PointerEvent& event) override;

 private:
  bool Accepts(const Node& slot) const override;
  bool Enlarges(const Node& slot, int key) const override;
};

}  // namespace dravok

#pragma once

#include "board/puzzles/dial_card.h"
#include "board/units/label_item.h"
#include "framework/utils/tool_ex.h"

namespace dravok {

// A label that is a hand of a `Card`: while the two are linked, it is read from its angle as it is dragged.
template <class Card>
class HandLabel : public LabelItem {
 public:
  void OnDragBegin() override {
    if (const Handle<Card> card = LinkedCard()) card->LetGo(this);
  }
  void OnDrag() override { RefreshTime(); }
  void OnLineCreate(Handle<ItemUnit> item) override {
    LabelItem::OnLineCreate(item);
    if (item.As<Card>()) RefreshTime();
  }

  void RefreshTime() {
    if (const Handle<Card> card = LinkedCard()) {
      Read(*card, ToolEx::PointToAngle(Vec2(node().LocalPosition()), Vec2(card->node().LocalPosition())));
    }
  }
  static int MapTo12(int x) { return (x - 1) % 12 + 1; }

 protected:
  Handle<Card> LinkedCard() const {
    for (const Handle<ItemUnit>& unit : m_units) {
      if (const Handle<Card> card = unit.As<Card>()) return card;
    }
    return nullptr;
  }

 private:
  // `angle` is that of the direction from the hand to the card.
  virtual void Read(Card& card, float angle) = 0;
};

}  // namespace dravok

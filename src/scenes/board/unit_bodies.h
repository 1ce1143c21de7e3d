#pragma once

#include "engine/core/node.h"

namespace dravok {

class ClueItem;
class ItemUnit;
class LabelItem;

// The pieces that the templates of cards and labels are made of. Add the unit's component to the template's node, then
// call one of these. Sizes are board units, which the usual board size shows 1.2 times as large.

inline constexpr Vec2 kCardSize{232, 96};
// The height of a label's paper, before the scale of 1.5 that the registry gives it.
inline constexpr float kLabelHeight = 29;

// A blank card for any unit: shadow, canvas group, drag handle, line point, `SelectImg` and `colors`. Returns its face,
// the child "Card", which is tagged "Item" and catches the pointer; put the card's contents and its Button on that.
Node& BuildBlankCard(ItemUnit& unit, Vec2 size = kCardSize, float radius = 5);
// A whole event card on a blank one: badge, icons, title, sign and button. Returns its face.
Node& BuildCardBody(ClueItem& card, Vec2 size = kCardSize);

enum class Draggable { kNo, kYes };
// A whole label: paper that fits its text, shadow, "new" mark, button (the child "Label", tagged "Item") and, unless
// the label brings its own, the drag handle. Returns the paper, whose child "Stripe" is its red edge.
Node& BuildLabelBody(LabelItem& label, Draggable draggable = Draggable::kYes);

// The plain card and label, the key and progress cards, the line and the plain side label.
void RegisterBoardTemplates();

}  // namespace dravok

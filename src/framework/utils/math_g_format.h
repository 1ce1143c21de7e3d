#pragma once

#include <string>

#include "engine/widgets/text.h"

// Numbers and texts shortened for the screen.
namespace dravok::MathG {

// From 10000 on, in thousands to two decimals: "12.35k". At most "9999k".
std::string FixNum(int num);
// With commas, and from five characters on in whole thousands: "1,234", "1,234 K".
std::string ToStringSpecial(int value);
// Shows as much of `value` as fits the widget's rectangle, ending in "…" if that is not all.
void SetTextWithEllipsis(Text& textComponent, const std::string& value);

}  // namespace dravok::MathG

/*
 * Shortens numbers and widget text for display.
 */
#include "framework/utils/math_g_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/text/rich_text.h"

namespace dravok::MathG {

std::string FixNum(int num) {
  // Negative numbers also leave here, unshortened.
  if (num < 10000) return std::to_string(num);
  const double thousands = static_cast<float>(num) / 1000;
  return fmt::format("{}k", std::min(std::nearbyint(thousands * 100) / 100, 9999.0));
}

std::string ToStringSpecial(int value) {
  // The minus sign counts as a character: 1234 stays whole, -1234 becomes "-1 K".
  const bool in_thousands = std::to_string(value).size() > 4;
  std::string text = std::to_string(in_thousands ? value / 1000 : value);
  // Keeps a comma from landing right behind the minus sign, as in "-999".
  const int first_digit = value < 0 ? 1 : 0;
  for (int group = static_cast<int>(text.size()) - 3; group > first_digit; group -= 3)
    text.insert(text.begin() + group, ',');
  return in_thousands ? text + " K" : text;
}

void SetTextWithEllipsis(Text& textComponent, const std::string& value) {
  // The whole text has to be set before the widget can tell how much of it shows.
  const int visible = textComponent.SetText(value).VisibleCharacterCount();
  // One visible character makes way for the "…": with 10 of 14 showing, 9 are kept.
  if (visible < rich_text::Length(value))
    textComponent.SetText(rich_text::Prefix(value, std::max(visible - 1, 0)) + "…");
}

}  // namespace dravok::MathG

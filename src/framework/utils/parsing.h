#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravok {

// Cuts `text` at every separator. Nothing is trimmed or dropped, so there is always at least one piece.
std::vector<std::string> Split(std::string_view text, char separator);

// `text` without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);

// Whether `text` is empty or only white space, the ideographic space of Chinese keyboards included.
bool IsBlank(std::string_view text);

// A decimal number with an optional sign and white space around it; nothing if `text` is anything else or out of range.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc{} || end != last) return std::nullopt;
  return value;
}

}  // namespace dravok

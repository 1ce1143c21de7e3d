#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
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

// "true" or "false", in any case. Throws std::invalid_argument for anything else.
bool ParseBool(std::string_view text);

// `text` as a text, a truth value or a number. Throws std::invalid_argument when it is not one.
template <class T>
T ParseAs(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return ParseBool(text);
  } else {
    if (const auto number = TryParse<T>(text)) return *number;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number of the kind wanted");
  }
}

}  // namespace dravok

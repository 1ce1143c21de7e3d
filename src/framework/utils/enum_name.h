#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace dravok {
namespace enum_name_detail {

// The values that are looked up by name; any other is written as its number.
inline constexpr int kLowest = -16;
inline constexpr int kCount = 272;

// The compiler writes the value into the function's signature: as "Enum::name" when it is an enumerator, and as
// "(Enum)7" when it is not.
template <auto Value>
constexpr std::string_view Written() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t start = signature.find("Value = ") + 8;
  const std::string_view value = signature.substr(start, signature.find_first_of(";]", start) - start);
  if (value.starts_with('(')) return {};
  const std::size_t scope = value.rfind("::");
  return scope == std::string_view::npos ? value : value.substr(scope + 2);
}

template <class Enum, int... Offsets>
constexpr std::array<std::string_view, sizeof...(Offsets)> Names(std::integer_sequence<int, Offsets...> /*values*/) {
  return {Written<static_cast<Enum>(kLowest + Offsets)>()...};
}

}  // namespace enum_name_detail

// An enumerator's name as the source writes it, or the value's number when no enumerator has it.
template <class Enum>
requires std::is_enum_v<Enum> std::string EnumName(Enum value) {
  using namespace enum_name_detail;
  static constexpr auto kNames = Names<Enum>(std::make_integer_sequence<int, kCount>{});
  const auto number = static_cast<long long>(static_cast<std::underlying_type_t<Enum>>(value));
  if (number >= kLowest && number < kLowest + kCount && !kNames[number - kLowest].empty()) {
    return std::string(kNames[number - kLowest]);
  }
  return std::to_string(number);
}

}  // namespace dravok

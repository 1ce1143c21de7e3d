/*
 * Converts between UTF-8 and code points with the utfcpp library. Length, Substring and Characters
 * all go through Decode, so they agree on where characters begin, malformed bytes included, at the
 * cost of decoding the whole text each time.
 */
#include "engine/text/utf8.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace dravok::utf8 {

int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::string Substring(std::string_view text, int first, int count) {
  const std::u32string characters = Decode(text);
  // Clamped because substr throws when it starts beyond the end.
  const std::size_t start = std::clamp(first, 0, static_cast<int>(characters.size()));
  return Encode(characters.substr(start, count < 0 ? std::u32string::npos : count));
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char32_t code : Decode(text)) characters.push_back(Encode({&code, 1}));
  return characters;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = ::utf8::find_invalid(next, text.end());
    ::utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
    if (invalid == text.end()) break;
    characters += U'\uFFFD';
    // Skips just the one bad byte, so that valid text right after it survives: "a", a stray 0xFF
    // and "b" give three characters.
    next = invalid + 1;
  }
  return characters;
}

std::string Encode(std::u32string_view text) {
  std::string bytes;
  ::utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
  return bytes;
}

}  // namespace dravok::utf8

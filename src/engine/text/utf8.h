#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts by character instead of by byte. A malformed byte counts as one replacement character.
namespace dravok::utf8 {

int Length(std::string_view text);
// A negative `count` takes the rest; a range beyond the end is cut short.
std::string Substring(std::string_view text, int first, int count = -1);
std::vector<std::string> Characters(std::string_view text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace dravok::utf8

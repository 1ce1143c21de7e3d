#pragma once

#include <string>
#include <string_view>

// Texts with <color>, <size> and <b> tags, as a reader sees them.
namespace dravok::rich_text {

std::string StripTags(std::string_view text);
// Characters, tags aside.
int Length(std::string_view text);
// The first `count` characters with their tags, none of them cut in half or left open: what a typewriter shows.
std::string Prefix(std::string_view text, int count);

}  // namespace dravok::rich_text

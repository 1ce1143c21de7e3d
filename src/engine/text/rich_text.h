#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// Texts with <color>, <size> and <b> tags, as a reader sees them.
namespace dravok::rich_text {

// What the tags around a character ask for.
struct Style {
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
};

struct Character {
  char32_t code;
  Style style;
};

// Whatever is not a well-formed tag is text. A tag left open holds to the end; one that closes nothing is dropped.
std::vector<Character> Parse(std::string_view text);

std::string StripTags(std::string_view text);
// Characters, tags aside.
int Length(std::string_view text);
// The first `count` characters with their tags, none of them cut in half or left open: what a typewriter shows.
std::string Prefix(std::string_view text, int count);

}  // namespace dravok::rich_text

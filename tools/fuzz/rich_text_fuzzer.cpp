// Any bytes can be read as rich text, and a typewriter shows the same characters, in the same style, as the whole does.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/text/rich_text.h"

namespace dravok::rich_text {
namespace {

bool Same(const Character& a, const Character& b) {
  return a.code == b.code && a.style.color == b.style.color && a.style.size == b.style.size &&
         a.style.bold == b.style.bold;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<Character> whole = Parse(text);
  const int length = Length(text);
  if (StripTags(text).size() > size) std::abort();
  for (const int count : {0, length / 3, length * 2 / 3, length}) {
    const std::vector<Character> typed = Parse(Prefix(text, count));
    if (!std::equal(typed.begin(), typed.end(), whole.begin(), whole.begin() + count, Same)) std::abort();
  }
  return 0;
}

}  // namespace dravok::rich_text

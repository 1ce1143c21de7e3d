/*
 * Lets a text be off the screen for one look, and throws when the next look finds the same path at
 * the same corner.
 */
#include "drive/text_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dravok::drive {

void TextCheck::Look() {
  // Emptied first, so that only texts from this look are carried to the next.
  const std::vector<SeenText> before = std::exchange(off_screen_, {});
  for (const SeenText& seen : SeeTexts()) {
    if (!seen.fits) throw std::runtime_error(fmt::format("{} does not fit {}", seen.text, seen.path));
    if (seen.on_screen || seen.path.starts_with("Board/")) continue;
    const auto rests = [&](const SeenText& old) { return old.path == seen.path && old.rect.min == seen.rect.min; };
    if (std::ranges::any_of(before, rests)) throw std::runtime_error(fmt::format("{} lies off the screen", seen.path));
    off_screen_.push_back(seen);
  }
}

}  // namespace dravok::drive

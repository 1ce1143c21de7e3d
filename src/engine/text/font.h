/*
 * Identifies the four fonts, and pairs each family with its bold weight.
 */
#pragma once

namespace dravok {

enum class Font { kSans, kSansBold, kSerif, kSerifBold };

constexpr Font BoldOf(Font font) {
  return font == Font::kSans || font == Font::kSansBold ? Font::kSansBold : Font::kSerifBold;
}

}  // namespace dravok

/*
 * Packs bitmaps from left to right on shelves, and opens a new shelf below the last when none of
 * the right height has room.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>

namespace dravok {
namespace {

constexpr int kShelfStep = 8;

}  // namespace

TextureAtlas::TextureAtlas(const TextureFactory& make_texture, int side)
    : side_(side), texture_(make_texture(side, side)) {
  // Must come first: its frame puts the white texels at 1 to 3 on both axes, so that `kWhite` is
  // the point in their middle.
  Add(Bitmap(2, 2, {255, 255, 255, 255}));
}

std::optional<Rect> TextureAtlas::Add(const Bitmap& bitmap) {
  Shelf* shelf = ShelfFor(bitmap.width + 2, bitmap.height + 2);
  if (!shelf) return std::nullopt;

  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bitmap.height; ++y) std::copy_n(&bitmap.at(0, y), bitmap.width, &framed.at(1, y + 1));
  texture_->Write(shelf->used, shelf->top, framed);

  const Vec2 corner(shelf->used + 1, shelf->top + 1);
  shelf->used += framed.width;
  return Rect{corner, corner + Vec2(bitmap.width, bitmap.height)};
}

TextureAtlas::Shelf* TextureAtlas::ShelfFor(int width, int height) {
  // Rounding lets bitmaps of similar height share a shelf: one 20 high needs 22 with its frame and
  // goes on a shelf of 24.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= side_) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > side_ || width > side_) return nullptr;
  return &shelves_.emplace_back(Shelf{top, height, 0});
}

}  // namespace dravok

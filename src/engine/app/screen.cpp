/*
 * Converts between pixels and canvas units from one stored size. ToCanvas and ToPixel undo each
 * other; canvas points count from the middle of the screen, y upward.
 */
#include "engine/app/screen.h"

#include <algorithm>

#include "engine/app/scenes.h"
#include "engine/core/changes.h"

namespace dravok::screen {
namespace {

Vec2 pixel_size = kDesignSize;
Color background = kBlack;

}  // namespace

Vec2 PixelSize() { return pixel_size; }

void SetPixelSize(Vec2 size) {
  // At least one pixel each way, so that the scale is never zero where it divides.
  pixel_size = {std::max(size.x, 1.f), std::max(size.y, 1.f)};
  scenes::Root().SetSize(CanvasSize());
  changes::NeedRedraw();
}

// The smaller ratio keeps the whole design visible: 960 by 1080 pixels give 0.5, and so a canvas
// of 1920 by 2160.
float PixelsPerUnit() { return std::min(pixel_size.x / kDesignSize.x, pixel_size.y / kDesignSize.y); }
Vec2 CanvasSize() { return pixel_size / PixelsPerUnit(); }

Vec2 ToCanvas(Vec2 pixel) { return (pixel - pixel_size * 0.5f) * Vec2(1, -1) / PixelsPerUnit(); }
Vec2 ToPixel(Vec2 point) { return point * Vec2(1, -1) * PixelsPerUnit() + pixel_size * 0.5f; }

Color Background() { return background; }
void SetBackground(Color color) { changes::Assign(background, color); }

}  // namespace dravok::screen

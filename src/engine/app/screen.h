#pragma once

#include "engine/core/math.h"

// The screen, and how the canvas lies on it: 1920 by 1080 units, wholly visible, widened or heightened to fill it.
namespace dravok::screen {

inline constexpr Vec2 kDesignSize{1920, 1080};

Vec2 PixelSize();
void SetPixelSize(Vec2 size);
float PixelsPerUnit();
Vec2 CanvasSize();

// Pixels count from the top left corner, y downward.
Vec2 ToCanvas(Vec2 pixel);
Vec2 ToPixel(Vec2 point);

// The camera's colour, behind everything. A new scene starts on black.
Color Background();
void SetBackground(Color color);

}  // namespace dravok::screen

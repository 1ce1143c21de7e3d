#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

// The state of the one pointer and of the keys, as of this frame.
namespace dravok::input {

// In canvas units.
Vec2 PointerPosition();
bool PointerHeld();
bool PointerWentDown();
bool PointerWentUp();
// Keys go by their printed names: "C", "Space", "Escape".
bool KeyWentDown(std::string_view key);

// For back ends: events wait here for the next frame. Positions are pixels from the screen's top left corner.
void QueuePress(Vec2 pixel);
void QueueMove(Vec2 pixel);
void QueueRelease(Vec2 pixel);
// A mouse wheel's turn in notches, positive away from the player; it scrolls the area under the pointer.
void QueueWheel(float notches);
void QueueKey(std::string key);

// For the engine.
void Reset();
void Dispatch();

}  // namespace dravok::input

#pragma once

// The cards that the story finds again by id.
namespace dravok {

inline constexpr int kStoneCard = 7;
inline constexpr int kClockCard = 311;  // Of chapter 3.

}  // namespace dravok

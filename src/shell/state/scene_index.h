/*
 * Names the scene numbers, such as the one `GameManager` passes to `scenes::Load`.
 */
#pragma once

namespace dravok {

inline constexpr int kMenuScene = 0;
inline constexpr int kGameScene = 1;
inline constexpr int kLoadingScene = 2;

}  // namespace dravok

#pragma once

namespace dravok {

inline constexpr int kMenuScene = 0;
inline constexpr int kGameScene = 1;

}  // namespace dravok

#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/app/screen.h"
#include "engine/core/component.h"
#include "framework/core/singleton.h"

namespace dravok {

// Small helpers that play never reaches.

namespace ExTool {

// The canvas point under a pixel of the screen.
inline Vec3 ScreenToWorldVector(Vec2 pixel) { return Vec3(screen::ToCanvas(pixel), 0); }

}  // namespace ExTool

namespace CommonMethod {

// Seconds since 1970 began in UTC, to the nearest.
std::int64_t GetTimeStamp();
// `num` different integers from `min` up to, not including, `max`, each under the number of the attempt that drew it.
// Throws when the range holds fewer.
std::map<int, int> GetHashtableRandomNum(int num, int min, int max);

}  // namespace CommonMethod

// Who is playing. Only the store's platform knows, and it knows only an id.
namespace GameUtilsEx {

inline std::string uuid() { return "test"; }
inline std::string name() { return "test"; }
std::string playerid();
inline std::string GetUUID() { return uuid(); }
inline std::string GetPlayerName() { return name(); }
inline std::string GetPlayerID() { return playerid(); }

}  // namespace GameUtilsEx

namespace FixedParameter {

inline constexpr Color normalColor{0.91015625f, 0.86328125f, 0.6875f, 1};
constexpr Color GetPriceColor(bool isEnougth) { return isEnougth ? normalColor : Color{1, 0, 0, 1}; }

}  // namespace FixedParameter

class GlobalUtils : public Singleton<GlobalUtils> {};

// Two texts and a door that does nothing.
class IHouse : public Component {
 public:
  std::string Content1;
  std::string Conten2;

  void OpenDoor() {}
  void CloseDoor() {}
};

}  // namespace dravok

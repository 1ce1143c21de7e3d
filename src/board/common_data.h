#pragma once

#include <vector>

#include "engine/core/node.h"

namespace dravok {

// A spare list of spawn slots; the board's own are UnitItemManager's.
class ClueItemControl : public Component {
 public:
  std::vector<Handle<Node>> Borns;
};

// Spare greys for links.
struct CommonData {
  static constexpr bool LinkType2Runing = false;
  static constexpr Color LinkAwayTypeClickColor = Color::Hex(0x787878);
  static constexpr Color LinkeAwayColorType0 = Color::Hex(0xC8C8C8);
  static constexpr Color LinkeAwayColorType1 = Color::Hex(0xB4B4B4);
  static constexpr Color LinkeAwayColorType2 = Color::Hex(0xA0A0A0);
  static constexpr Color LinkeAwayColorType3 = Color::Hex(0x8C8C8C);
  static constexpr Color WhilteColor = kWhite;
  static constexpr Color FadeWhiteColor = kWhite.WithAlpha(0);
};

}  // namespace dravok

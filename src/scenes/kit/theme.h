#pragma once

#include "engine/core/math.h"
#include "engine/widgets/text.h"

// The game's look: a quiet, dark case board, paper labels, red thread, one amber accent.
namespace dravok::theme {

inline constexpr Color kInk = Color::Hex(0x0E1114);
inline constexpr Color kPanel = Color::Hex(0x1A2026);
// A panel that lies on another.
inline constexpr Color kRaised = Color::Hex(0x252D35);
inline constexpr Color kEdge = Color::Hex(0x39444E);
inline constexpr Color kPaper = Color::Hex(0xE8E4D8);
// A fresh sheet, which lies on paper.
inline constexpr Color kSheet = Color::Hex(0xFAF8F2);
inline constexpr Color kDim = Color::Hex(0x8C969E);
// Secondary text on paper.
inline constexpr Color kPencil = Color::Hex(0x5B6168);
inline constexpr Color kAccent = Color::Hex(0xE0A84A);
inline constexpr Color kFound = Color::Hex(0x67C64C);
inline constexpr Color kThread = Color::Hex(0xB5483F);
inline constexpr Color kDriedBlood = Color::Hex(0x3A1210);
// Behind a window or a dialog.
inline constexpr Color kShade = Color::Hex(0x040506, 0.82f);
inline constexpr Color kShadow = Color::Hex(0x000000, 0.45f);

// The camera's tints, by index.
inline constexpr Color kCameraTints[] = {kInk, kDriedBlood, kPaper};

inline constexpr float kRadius = 6;
inline constexpr float kEdgeWidth = 2;
// From the screen's edge, and from a panel's.
inline constexpr float kMargin = 48;
// The least side of anything that a finger has to hit.
inline constexpr float kTouch = 72;

struct TextStyle {
  Font font;
  float size;
  Color color;
  float line_spacing = 1.4f;

  constexpr TextStyle In(Color other) const { return {font, size, other, line_spacing}; }
  constexpr TextStyle Sized(float other) const { return {font, other, color, line_spacing}; }
};

// Sans for the interface.
inline constexpr TextStyle kHeading{Font::kSansBold, 38, kPaper};
inline constexpr TextStyle kBody{Font::kSans, 30, kPaper};
inline constexpr TextStyle kStrong{Font::kSansBold, 30, kPaper};
inline constexpr TextStyle kCaption{Font::kSans, 24, kDim};
inline constexpr TextStyle kBadge{Font::kSansBold, 22, kInk};
// Serif for documents and narration.
inline constexpr TextStyle kDisplay{Font::kSerifBold, 84, kPaper};
inline constexpr TextStyle kTitle{Font::kSerifBold, 44, kPaper};
inline constexpr TextStyle kNarration{Font::kSerif, 38, kPaper, 1.8f};
inline constexpr TextStyle kDocument{Font::kSerif, 32, kPaper, 1.6f};

}  // namespace dravok::theme

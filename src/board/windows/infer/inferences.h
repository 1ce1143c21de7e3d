#pragma once

#include <array>
#include <optional>
#include <span>

#include "framework/utils/tool_ex.h"

namespace dravok {

// Two labels that, in either order, lead to a third on an inference card.
struct Inference {
  int card;
  int reason1;
  int reason2;
  int conclusion;
  const char* text;
  // The story step that follows; 0 for none.
  int main_step = 0;
  int step = 0;
  // A card that takes the place of all others; 0 for none.
  int last_card = 0;
};

// The cards that have answers, in the order of their sets.
inline constexpr std::array kInferenceCards{211, 301, 616};

inline constexpr Inference kInferences[] = {
    {211, 229, 233, 235, "背包的颜色是黑色"},
    {211, 230, 234, 236, "单肩包"},
    {211, 229, 20103, 235, "背包的颜色是黑色"},
    {301, 303, 304, 305, "与■■的纠纷"},
    {301, 310, 311, 314, "（完整纸条）不要靠近灯塔", 303, 5},
    {616, 620, 621, 627, "Atr是NLab的一员", 603, 3},
    {616, 627, 628, 629, "A乘坐了四号线"},
    {616, 629, 622, 630, "他们都搭乘四号线", 604, 1},
    {616, 630, 631, 632, "线索关联", 604, 2},
    {616, 632, 625, 633, "一起都指向了Lab研究室", 604, 3, 617},
    {616, 623, 624, 631, "他们在同一天消失", 603, 2},
    {616, 620, 626, 628, "失踪的职员乘坐了四号线"},
    {616, 628, 621, 629, "A乘坐了四号线"},
    {616, 627, 626, 629, "消失的A乘坐了四号线"},
};

struct FoundInference {
  const Inference* inference;
  // The place of its second reason among all the reasons of its card: 1, 3, 5...
  int index;
};

// Of the card's pairs that the two reasons make, in either order, the last.
inline std::optional<FoundInference> FindInference(std::span<const Inference> known, int card, int reason1,
                                                   int reason2) {
  std::optional<FoundInference> found;
  int index = -1;
  for (const Inference& pair : known) {
    if (pair.card != card) continue;
    index += 2;
    if (ToolEx::IsTriggerNum(reason1, reason2, pair.reason1, pair.reason2)) found = FoundInference{&pair, index};
  }
  return found;
}

}  // namespace dravok

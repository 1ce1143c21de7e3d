#include "story/endings/ending_rules.h"

#include <map>

namespace dravok {

int EndingInterlude(float sanity) {
  if (sanity == 60) return 110;   // Ending 4.
  if (sanity >= 0) return 109;    // Ending 3.
  if (sanity >= -30) return 107;  // Ending 1.
  return 108;                     // Ending 2.
}

int ChapterBefore(int ending) {
  static const std::map<int, int> kChapters{{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 3},
                                            {6, 2}, {7, 6}, {8, 2}, {9, 8}, {10, 8}};
  const auto row = kChapters.find(ending);
  return row == kChapters.end() ? 1 : row->second;
}

float LightLeft(int ending) {
  // Endings 1 to 4 close the last chapter at the lamp, and each puts the light out in its own way.
  if (ending >= 1 && ending <= 4) return 0;
  // "灯塔只剩下很暗的一点".
  if (ending == 9) return 0.25f;
  return 1;
}

}  // namespace dravok

#pragma once

#include <array>

#include "board/units/label_item.h"

namespace dravok {

// A node of the timeline: a chapter, a branch or an ending. Locked or lit, it shows its title in the colour of its
// state; once it is lit, a tap offers to play its chapter again.
class TimeUILabelItem : public LabelItem {
 public:
  std::array<Handle<Node>, 2> LinePoints;  // Where the main line comes in, and where it goes on.
  int Part = 0;                            // The chapter that the node loads.
  std::array<Color, 2> UnlockColors;       // Locked, lit.
  Handle<Image> UnlockImg;
  bool Lock = true;
  int MainIndex = 0;
  int BranchIndex = 0;

  void Setlcok(bool lockstate);
  void BtnOnClick() override;
};

}  // namespace dravok

#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/time/tween.h"

namespace dravok {

class LetterItem;

// One page of the letter: it puts its blocks in rows and moves them between rows. The back slots are shared by all
// pages, and belong to the one that was laid out last.
class LetterLayout : public Component {
 public:
  static constexpr float StartPoint = 100;
  static constexpr float Spacing = 100;

  int LetterID = 0;
  // In drawing order.
  std::vector<Handle<LetterItem>> Childs;
  std::vector<Handle<Node>> BackChilds;
  // Found, when not given, as "LetteParentBack" beside the parent of the pages.
  Handle<Node> BackChildsParentTr;
  // The place of each key.
  std::vector<Vec2> ItemSpaces;
  Tween RuningLetterTween;

  void Init();
  // Places and tags the back slots. Blocks are placed once: after that they stay as the player leaves them.
  void RefreshLayout(bool reset);
  void SortLetterItem(LetterItem& block, int row);
  void JoinLetterItem(const LetterItem& fragment, LetterItem& block);
  void RestJoinLetterItem(LetterItem& block);
  void RecycleChild();

 private:
  void Created() override;

  bool arranged_ = false;
};

}  // namespace dravok

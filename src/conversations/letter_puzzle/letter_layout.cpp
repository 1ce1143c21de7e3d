/*
 * Turns line keys into positions on the page and slides blocks between them. Init collects the
 * blocks and the back slots, RefreshLayout works out the place of each key, and SortLetterItem
 * reads those places, so a refresh has to come first. A fragment shares its row with another line,
 * and both the row count and the x positions allow for that.
 */
#include "conversations/letter_puzzle/letter_layout.h"

#include "conversations/letter_puzzle/letter_item.h"
#include "conversations/letter_puzzle/letter_manager.h"
#include "framework/debug/debug_ex.h"
#include "framework/pools/pool_manager.h"

namespace dravok {
namespace {

constexpr float kLineX = 25;
// From the fragment's width to the x of the line that it is joined to.
constexpr float kJoinedX = 35;
constexpr float kMoveSeconds = 0.3f;

}  // namespace

void LetterLayout::Created() {
  Init();
  RefreshLayout(false);
}

void LetterLayout::Init() {
  DebugEX::Log("初始化布局", node().name);
  if (!BackChildsParentTr) BackChildsParentTr = node().Parent()->Parent()->Find("LetteParentBack");
  Childs = node().GetAllInChildren<LetterItem>();
  ItemSpaces.resize(Childs.size());
  BackChilds = BackChildsParentTr->Children();
  // A fragment takes no row of its own, so one slot fewer is needed.
  BackChilds.resize(Childs.size() - (LetterManager::Instance()->joinLetterItem ? 1 : 0));
}

void LetterLayout::RefreshLayout(bool reset) {
  if (reset) Init();
  const Handle<LetterItem> fragment = LetterManager::Instance()->joinLetterItem;
  for (const Handle<LetterItem>& block : Childs) {
    const int key = block->StateID;
    // With a fragment at key 2, keys 0, 1 and 2 keep their rows, while key 3 goes to row 2 and key
    // 4 to row 3. Key 3 then lies at y = 100 - 100 * 2 = -100, beside the fragment.
    const int row = fragment && key > fragment->StateID ? key - 1 : key;
    const float y = StartPoint - Spacing * row;
    ItemSpaces.at(key) = {kLineX, y - 1};
    if (!arranged_) {
      const bool joined = fragment && key == fragment->ID;
      block->node().SetLocalPosition(Vec2(joined ? fragment->Width() + kJoinedX : kLineX, y));
    }
    if (block == fragment) continue;
    Node& slot = BackChilds.at(row)->SetLocalPosition(Vec2(-kLineX, y + 3.34f));
    slot.tag = block->Type == line_kind::kExchange ? LetterBackItem::kExchangeTag : LetterBackItem::kPlainTag;
  }
  // A page is made empty; its blocks are placed when it has some.
  if (!Childs.empty()) arranged_ = true;
}

void LetterLayout::SortLetterItem(LetterItem& block, int row) {
  const LetterManager& letters = *LetterManager::Instance();
  const bool joined = letters.ContainJoinLetter(row);
  DebugEX::Log("判断这一行是不是有", joined);
  Vec2 place = ItemSpaces.at(row);
  // A line that moves into the fragment's row is set to the right of it; the fragment itself is
  // not shifted by its own width.
  if (joined && letters.joinLetterItem != &block) place.x += letters.joinLetterItem->Width() + 15;
  RuningLetterTween = tween::MoveLocal(block.node(), Vec3(place, 0), kMoveSeconds);
}

void LetterLayout::JoinLetterItem(const LetterItem& fragment, LetterItem& block) {
  RuningLetterTween =
      tween::MoveLocalX(block.node(), fragment.Width() + (&fragment == &block ? 0 : kJoinedX), kMoveSeconds);
}

void LetterLayout::RestJoinLetterItem(LetterItem& block) {
  RuningLetterTween = tween::MoveLocalX(block.node(), kLineX, kMoveSeconds);
}

void LetterLayout::RecycleChild() {
  for (const Handle<LetterItem>& block : std::exchange(Childs, {}))
    PoolManager::Instance()->LetterItemPool.Recycle(block->node());
  // Lets the next set of blocks be placed, which RefreshLayout does just once per set.
  arranged_ = false;
}

}  // namespace dravok

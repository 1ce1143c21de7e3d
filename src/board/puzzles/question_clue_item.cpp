/*
 * Shows a linked label's content as the card's main text and, on the sign card, trades the right
 * label for the next clue. `OnLineCreate` starts `TakeAnswer`, which waits, sends the label to the
 * card and passes on the action that clears the labels and gives the clue.
 */
#include "board/puzzles/question_clue_item.h"

#include "board/registry/unit_item_manager.h"
#include "board/units/label_item.h"

namespace dravok {
namespace {

// The faded station sign and its scraped-off name, which together give the first station.
constexpr int kSignCard = 407;
constexpr int kNameLabel = 407;
constexpr int kFirstStationCard = 408;

}  // namespace

void QuestionClueItem::SetContentText(const std::string& content) { ContentText->SetText(OrignContent = content); }

void QuestionClueItem::OnLineCreate(Handle<ItemUnit> item) {
  ClueItem::OnLineCreate(item);
  if (const auto label = item.As<LabelItem>()) SetMainText(label->content);
  if (ID == kSignCard && item->ID == kNameLabel) StartSequence(TakeAnswer(item));
}

void QuestionClueItem::OnLineDestory(Handle<ItemUnit> item) {
  ClueItem::OnLineDestory(item);
  ContentText->SetText(OrignContent);
}

Sequence QuestionClueItem::TakeAnswer(Handle<ItemUnit> label) {
  co_await Seconds{0.5f};
  // Label and card may both have gone during the half second, so they are tested again before the
  // move.
  if (!label || label->Leaving() || Leaving()) co_return;
  const Action answered = [this] {
    if (ID != kSignCard) return;
    UnitItemManager& board = *UnitItemManager::Instance();
    // Labels 404 to 407 go together, the answer itself included.
    for (int id = 404; id <= kNameLabel; ++id) board.DestroyLabelItem(id);
    board.GiveClue(kFirstStationCard);
  };
  UnitItemManager::Instance()->MoveToTargetAndDestory(label, this, Owned(this, answered));
}

}  // namespace dravok

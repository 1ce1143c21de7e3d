/*
 * Turns a drag over the back slots into a change of the letter. The shared base moves the block
 * and keeps the accepted slot in currentObj, asking the derived class which slots count and which
 * blocks grow. On release the derived class translates that slot into a key and has LetterManager
 * exchange or join the lines. A drop on a slot ends with TASKCOMPLETE, sent after the state has
 * changed.
 */
#include "conversations/letter_puzzle/line_drags.h"

#include "conversations/letter_puzzle/letter_item.h"
#include "conversations/letter_puzzle/letter_layout.h"
#include "conversations/letter_puzzle/letter_manager.h"
#include "conversations/letter_puzzle/letter_ui.h"
#include "engine/time/tween.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"

namespace dravok {

void LineDrag::DragBegan(const PointerEvent& event) {
  // While the blocks ignore the pointer, Pick can reach the slots beneath them. Both versions of
  // DragEnded switch this back on first.
  LetterManager::Instance()->ModifyLetterImageRaycast(false);
  Node& block = letterItem->node();
  // It may still be sliding to its place.
  tween::Kill(&block);
  block.SetScale(LetterItem::normalv2).BringToFront();
  // Keeps the block from jumping to the pointer: at (100, 50) and pressed at (90, 45), it stays
  // (10, 5) away.
  offset = Vec2(block.WorldPosition()) - event.position;
}

void LineDrag::Dragged(const PointerEvent& event) {
  letterItem->node().SetWorldPosition(event.position + offset);
  const Handle<Node> pick = Pick(event.position);
  // Over a gap the last accepted slot stays in hand, so a drop there still counts for it. A slot
  // that is refused clears it below.
  if (!pick || pick == currentObj) return;
  const LetterManager& letters = *LetterManager::Instance();
  if (currentObj) letters.GetLetterItemData(letters.KeyUnder(*currentObj))->CloseTriggerState();
  const bool target = Accepts(*pick);
  // Asked before currentObj moves on, because JoinLetterItem::Enlarges tests the slot before.
  if (target && Enlarges(*pick, letters.KeyUnder(*pick)))
    letters.GetLetterItemData(letters.KeyUnder(*pick))->OpenTriggerState();
  currentObj = target ? pick : nullptr;
}

bool DragUI::Accepts(const Node& slot) const { return slot.tag == LetterBackItem::kExchangeTag; }

bool DragUI::Enlarges(const Node& slot, int key) const {
  const bool own_place = key == letterItem->ID;
  if (own_place) DebugEX::Log("这里", slot.name, slot.SiblingIndex(), letterItem->ID);
  DebugEX::Log(own_place);
  return !own_place;
}

void DragUI::DragEnded(const PointerEvent&) {
  LetterManager& letters = *LetterManager::Instance();
  letters.ModifyLetterImageRaycast(true);
  // Without a slot the block is exchanged with its own key, such as 4 with 4, and no message goes
  // out.
  letters.ExChangeLetterItem(currentObj ? letters.KeyUnder(*currentObj) : letterItem->ID, letterItem->ID);
  if (currentObj) MsgManager::Instance()->SendMessage(MSGInfo::TASKCOMPLETE);
}

void JoinLetterItem::Init(Handle<LetterItem> block) {
  letterItem = block;
  OwnLetterItemID = block->ID;
  LetterManager::Instance()->AlertJoinLetterItem(block);
}

bool JoinLetterItem::Accepts(const Node& slot) const {
  return slot.tag == LetterBackItem::kExchangeTag || slot.tag == LetterBackItem::kPlainTag;
}

bool JoinLetterItem::Enlarges(const Node& /*slot*/, int key) const { return currentObj && key != letterItem->ID; }

void JoinLetterItem::DragEnded(const PointerEvent&) {
  LetterManager& letters = *LetterManager::Instance();
  letters.ModifyLetterImageRaycast(true);
  if (!currentObj) return letters.letterui->letterlayout->SortLetterItem(*letterItem, letterItem->ID);
  const int key = letters.KeyUnder(*currentObj);
  if (OwnLetterItemID != key) letters.ResetJoinLetterItem(OwnLetterItemID);
  letters.ChangeLetterItem(letterItem->StateID, key);
  letters.JoinLetterItem(letterItem->StateID, key);
  OwnLetterItemID = key;
  MsgManager::Instance()->SendMessage(MSGInfo::TASKCOMPLETE);
}

}  // namespace dravok

/*
 * Keeps two boxes in an upper and a lower slot: once the upper one is hidden, RestSortHaveAm puts
 * it below, slides the other up and swaps the order here and in the ChatUI, so that index 0 stays
 * the upper box in both.
 */
#include "conversations/boxes/cust_layout_group.h"

#include "conversations/boxes/chat_ui.h"
#include "engine/time/tween.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

void CustLayoutGroup::Created() {
  Childs = node().Children();
  Small2V3 = {kBoxX, SecY + 100, 0};
  Noraml2V3 = {kBoxX, SecY, 0};
}

void CustLayoutGroup::PlaceLowerBoxes(Vec3 place) {
  for (std::size_t i = 1; i < Childs.size(); ++i) Childs[i]->SetLocalPosition(place);
}

void CustLayoutGroup::RestSortHaveAm() {
  DebugEX::Log("布局重新排序");
  if (!Childs.at(0)->ActiveSelf()) {
    DebugEX::Log("移动的位置是", SecY);
    Childs[0]->SetLocalPosition(Noraml2V3).BringToFront();
    tween::MoveLocalY(Childs.at(1), FirstY, 0.3f);
  }
  type == ChatType::YouChat ? chatui->ChangeYouChatBoxPos() : chatui->ChangeMyChatBoxPos();
  ChangePos();
}

void CustLayoutGroup::Reset() {
  // A slide still running would carry its box out of the slot set below.
  for (const Handle<Node>& box : Childs) tween::Kill(box.Get());
  Childs.at(0)->SetLocalPosition(Vec2(kBoxX, FirstY));
  RestoreLayout();
}

}  // namespace dravok

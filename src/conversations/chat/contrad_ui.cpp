/*
 * Opens and closes the contradiction panel and turns an enquiry into a chat question. Both Enquire
 * forms start the icon's spin, which also schedules the fade of the panel's content.
 */
#include "conversations/chat/contrad_ui.h"

#include "conversations/chat/chat_item_ui.h"
#include "engine/time/timed_work.h"
#include "framework/utils/tool_ex.h"

namespace dravok {
namespace {

constexpr float kBarWidth = 10;

}  // namespace

void ContradUI::Expand() {
  // Each record's end closes the panel before it may open it again; that close must not hide it after all.
  resize_.Kill();
  resize_ = tween::Size(rectimg, {kBarWidth, 735}, 0.3f);
  tween::ShowAndFade(canvasGroup, 0.4f);
}

void ContradUI::ShrinkItemUI() {
  resize_.Kill();
  resize_ = tween::Size(rectimg, {kBarWidth, 0}, 0.3f).OnComplete(this, [this] { node().SetActive(false); });
}

void ContradUI::ShrinkItem() {
  spin_.Kill();
  tween::FadeAndHide(canvasGroup, 0.3f).OnComplete(this, [this] { ItemIcon->SetRotation(0); });
}

void ContradUI::Spin() {
  spin_.Kill();
  spin_ = tween::Rotate(ItemIcon, -360, 1).SetEase(Ease::kInOutQuad);
  // The wait equals the one second of the turn, so the icon comes to rest before it fades.
  CallAfter(this, 1, [this] { ShrinkItem(); });
}

void ContradUI::Enquire() {
  Spin();
  chatItemUI->DoThink(kEnquiryRecord, "很奇怪？他在做什么");
}

void ContradUI::Enquire(int point1, int point2) {
  Spin();
  const auto is = [&](int a, int b) { return ToolEx::IsTriggerNum(point1, point2, a, b); };
  // A match with 4 and 5 gives event 1, with 5 and 6 or with 2 and 3 event 2. Event 0 asks
  // nothing.
  EnquireEvent(is(4, 5) ? 1 : is(5, 6) || is(2, 3) ? 2 : 0);
}

void ContradUI::EnquireEvent(int eventid) {
  if (eventid == 1 || eventid == 2) chatItemUI->DoThink(kEnquiryRecord, "矛盾点");
}

}  // namespace dravok

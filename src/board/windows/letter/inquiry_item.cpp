#include "board/windows/letter/inquiry_item.h"

#include "board/windows/letter/letter_item_ui.h"
#include "engine/time/timed_work.h"

namespace dravok {

void InquiryItem::OpenSuccess() {
  letterItemUI->OpenInquiryItemState();
  SuccessObj->SetActive(true);
  if (!moveTween) moveTween = tween::MoveLocalX(SuccessObj, 0, 0.2f);
}

void InquiryItem::CloseSuccess() {
  SuccessObj->SetActive(false);
  tween::MoveLocalX(SuccessObj, kTabRestX, 0.2f);
}

void InquiryItem::OpenError() {
  if (moveTween) return;
  moveTween = tween::MoveLocalX(ErrorObj, 0, 0.2f);
  CallAfter(this, 2, [this] { CloseError(); });
}

void InquiryItem::CloseError() { tween::MoveLocalX(ErrorObj, kTabRestX, 0.2f); }

void InquiryItem::Recycle() {
  EndTimedWork(node());
  for (const Handle<Node>& tab : {ErrorObj, SuccessObj}) tab->SetLocalPosition(Vec3(kTabRestX, 0, 0));
}

}  // namespace dravok

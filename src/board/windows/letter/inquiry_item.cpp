/*
 * Slides and fades two tabs between x -200 and 0. OpenError brings its tab out and sends it back
 * after two seconds, while the success tab stays out until CloseSuccess or Recycle. Both openings
 * test moveTween, so that one slide does not start while another holds it.
 */
#include "board/windows/letter/inquiry_item.h"

#include "board/windows/letter/letter_item_ui.h"
#include "engine/time/timed_work.h"
#include "engine/widgets/canvas_group.h"

namespace dravok {
namespace {

// A tab fades as it slides, so that leaving it does not pile up at the edge of its slot.
void FadeTab(const Handle<Node>& tab, float alpha) {
  if (const auto group = tab->Get<CanvasGroup>()) tween::Fade(group, alpha, 0.2f);
}

}  // namespace

void InquiryItem::OpenSuccess() {
  letterItemUI->OpenInquiryItemState();
  SuccessObj->SetActive(true);
  FadeTab(SuccessObj, 1);
  if (!moveTween) moveTween = tween::MoveLocalX(SuccessObj, 0, 0.2f);
}

void InquiryItem::CloseSuccess() {
  SuccessObj->SetActive(false);
  FadeTab(SuccessObj, 0);
  tween::MoveLocalX(SuccessObj, kTabRestX, 0.2f);
}

void InquiryItem::OpenError() {
  if (moveTween) return;
  FadeTab(ErrorObj, 1);
  moveTween = tween::MoveLocalX(ErrorObj, 0, 0.2f);
  CallAfter(this, 2, [this] { CloseError(); });
}

void InquiryItem::CloseError() {
  FadeTab(ErrorObj, 0);
  tween::MoveLocalX(ErrorObj, kTabRestX, 0.2f);
}

void InquiryItem::Recycle() {
  // Running work is ended first, or it could move or show the tabs again after this reset.
  EndTimedWork(node());
  for (const Handle<Node>& tab : {ErrorObj, SuccessObj}) {
    tab->SetLocalPosition(Vec3(kTabRestX, 0, 0));
    if (const auto group = tab->Get<CanvasGroup>()) group->SetAlpha(0);
  }
}

}  // namespace dravok

/*
 * Makes a side label selectable: a tap hands it to the e-mail window, which can read the linked
 * label's text back through it.
 */
#include "conversations/mail/mail_side_item.h"

#include "board/units/label_item.h"
#include "conversations/mail/email_item_ui.h"
#include "engine/time/timed_work.h"
#include "engine/widgets/layout.h"

namespace dravok {

void MailSideItem::Init(int id, const std::string& text, int insert, Handle<LabelItem> label) {
  SideWindowItem::Init(id, text, insert, label);
  CallAfter(this, 0, [this] { RefreshMailSideItem(); });
}

void MailSideItem::OnRecycle() {
  SideWindowItem::OnRecycle();
  // A label recycled while selected is still at scale 1.2 with its picture showing, and the next
  // use must start without either.
  node().SetScale(1);
  SelectImg->SetAlpha(0);
}

void MailSideItem::ClickEvent() { emailitemui->SelectMailItem(this); }

void MailSideItem::Highlight(float alpha, float scale) {
  tween::Fade(SelectImg, alpha, 0.2f);
  tween::Scale(node(), {scale, scale, 0}, 0.3f);
}

void MailSideItem::RefreshMailSideItem() { RebuildLayout(node()); }

std::string MailSideItem::GetMailContent() const { return labelitem->GetContent(); }

}  // namespace dravok

/*
 * Fills in a pooled mail's title, sign colour and text, and blanks it again when the pool takes it
 * back.
 */
#include "conversations/mail/mail_item.h"

#include "engine/widgets/layout.h"
#include "framework/utils/tool_ex.h"

namespace dravok {

void MailItem::SetMailType(MailType type) {
  mailtype = type;
  tween::Fade(canvasGroup, 1, 1);
  TitleText->SetText(type == MailType::Send ? "发件人" : "收件人");
  SignImg->SetColor(colors.at(static_cast<int>(type)));
}

void MailItem::SetMailType(MailType type, const std::string& name) {
  SetMailType(type);
  // The call above has just reset the title, so a reused mail carries one name, not a chain of
  // them.
  TitleText->SetText(TitleText->GetText() + ":" + name);
}

void MailItem::SetContentText(const std::string& content) {
  ContentText->SetText(ToolEx::Unescape(content));
  RebuildLayout(node());
}

void MailItem::OnRecycle() {
  canvasGroup->SetAlpha(0);
  SetContentText("");
}

}  // namespace dravok

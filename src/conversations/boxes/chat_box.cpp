/*
 * Types a line into a box while its background widens, and runs both backwards to clear it before
 * hiding the box for reuse.
 */
#include "conversations/boxes/chat_box.h"

#include "engine/text/utf8.h"

namespace dravok {

void ChatBox::Show(const std::string& content, float width) {
  node().SetActive(true);
  tween::Size(BackImgRect, {width, zero.y}, 0.7f);
  tween::Type(ContentText, content, 1);
}

void ChatBox::Clear(float seconds, Action action) {
  const std::string shown = ContentText->GetText();
  // Counts characters, not bytes, so no multi-byte character is cut; with 0.4 s the text is gone
  // after 0.3.
  tween::Number(ContentText, utf8::Length(shown), 0, seconds - 0.1f, [text = ContentText, shown](float left) {
    text->SetText(utf8::Substring(shown, 0, static_cast<int>(left)));
  });
  tween::Size(BackImgRect, zero, seconds).OnComplete(this, [this, action] {
    Recycle();
    node().SetActive(false);
    if (action) action();
  });
}

void ChatBox::Recycle() {
  ContentText->SetText("");
  BackImgRect->SetSize(zero);
}

}  // namespace dravok

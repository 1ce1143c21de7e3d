/*
 * Types a text into a field as frames pass. `StartTyp` unescapes the text and resets the counters,
 * each frame adds its time until a character is due, and the last character leads to
 * `OnFinshTyping`, which a caller may also use to stop early.
 */
#include "story/typing/text_tool.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/text/utf8.h"
#include "engine/time/clock.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/utils/tool_ex.h"

namespace dravok {

void TextTool::Created() {
  if (!txtFile) txtFile = node().Get<Text>();
  typeTimer = std::max(typeTimer, kFastest);
  // Taken after the clamp, so a `speed` of 0 never selects less than `kFastest`.
  defaluttypeTimer = typeTimer;
}

void TextTool::Init(Handle<Text> text, bool refresh) {
  txtFile = text;
  Refresh = refresh;
}

void TextTool::StartTyp(const std::string& content, Action done, bool replacing, float speed) {
  DebugEX::Log("开始对话", content);
  words = ToolEx::Unescape(content);
  replace = replacing;
  typeTimer = speed != 0 ? speed : defaluttypeTimer;
  currentIndex = 0;
  timer = 0;
  isStartTyping = true;
  if (done) action = std::move(done);
  DebugEX::Log("输出的", words);
}

void TextTool::OnStartTyping() {
  if (!isStartTyping) return;
  timer += clock::Delta();
  if (timer < typeTimer) return;
  timer = 0;
  ++currentIndex;
  if (replace) {
    txtFile->SetText(utf8::Substring(words, 0, currentIndex));
  } else {
    // Reads the field back, so what it held before stays in front.
    txtFile->SetText(txtFile->GetText() + utf8::Substring(words, currentIndex - 1, 1));
  }
  if (Refresh) MsgManager::Instance()->SendMessage(MSGInfo::REFRESHLAYOUT);
  if (currentIndex >= utf8::Length(words)) OnFinshTyping(false);
}

void TextTool::OnFinshTyping(bool /*endtext*/) {
  DebugEX::Log("打字文成");
  RunGuarded(Action(action));  // A copy, because the action may replace itself.
  isStartTyping = false;
  timer = 0;
  currentIndex = 0;
  // An early end leaves only a part in the field, so the whole text is written.
  if (replace) txtFile->SetText(words);
}

}  // namespace dravok

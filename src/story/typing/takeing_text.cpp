/*
 * Loops a typing hint behind a fixed lead: each tick gathers frame time, and when `typeTimer` is
 * reached the index moves one character and the field is rewritten, the direction flipping at
 * either end.
 */
#include "story/typing/takeing_text.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/text/utf8.h"
#include "engine/time/clock.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "story/typing/text_tool.h"

namespace dravok {

void TakeingText::Created() {
  if (!txtFile) txtFile = node().Get<Text>();
  typeTimer = std::max(typeTimer, TextTool::kFastest);
}

void TakeingText::Tick() {
  if (!isStartTyping) return;
  timer += clock::Delta();
  if (timer < typeTimer) return;
  timer = 0;
  currentIndex += backstate ? -1 : 1;
  DebugEX::Log(" 下标是 ", currentIndex);

  // For three dots the index goes 1, 2, 3, 2, 1, 0; both 3 and 0 show none.
  const bool turning = currentIndex == 0 || currentIndex >= utf8::Length(words);
  txtFile->SetText("takeing" + utf8::Substring(words, 0, turning ? 0 : currentIndex));
  if (Refresh) MsgManager::Instance()->SendMessage(MSGInfo::REFRESHLAYOUT);
  if (turning) backstate = !backstate;
}

}  // namespace dravok

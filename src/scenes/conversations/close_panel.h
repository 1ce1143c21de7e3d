#pragma once

#include "conversations/conversation_window.h"
#include "scenes/kit/kit.h"

namespace dravok {

// Puts the close button of a conversation's frame into a panel that can be faded out.
inline void BuildClosePanel(ConversationWindow& window, Node& frame) {
  window.closeCanvas = kit::AddOverlay(frame, "Leave");
  window.CloseBtn->node().SetParent(window.closeCanvas->node());
}

}  // namespace dravok

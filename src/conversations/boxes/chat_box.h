#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/time/tween.h"
#include "engine/widgets/text.h"

namespace dravok {

// One line of the chat-box dialogue: a text on a background that grows to hold it. It is hidden while it is free.
class ChatBox : public Component {
 public:
  static constexpr Vec2 zero{0, 100};

  Handle<Text> ContentText;
  Handle<Node> BackImgRect;

  bool InUse() const { return node().ActiveSelf(); }
  void Show(const std::string& content, float width);
  // Shrinks the box over `seconds`, a little behind its text. It is empty and hidden when `action` runs.
  void Clear(float seconds, Action action = nullptr);
  void Recycle();
};

}  // namespace dravok

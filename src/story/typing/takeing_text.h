#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/widgets/text.h"

namespace dravok {

// Shows that someone is typing: a word with dots that come and go.
class TakeingText : public Component {
 public:
  float typeTimer = 0.2f;
  std::string words = "...";
  // The text on the same node, unless it is wired.
  Handle<Text> txtFile;
  bool isStartTyping = true;
  bool Refresh = false;

 private:
  void Created() override;
  void Tick() override;

  float timer = 0;
  int currentIndex = 0;
  // The dots are going.
  bool backstate = false;
};

}  // namespace dravok

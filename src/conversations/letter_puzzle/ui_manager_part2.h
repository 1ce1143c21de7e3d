#pragma once

#include "engine/core/component.h"

namespace dravok {

class EmoStateUI;
class LetterUI;
class MenuUI;

// Starts the letter puzzle in the scene that carries it. It has to be created after the host and the three screens.
class UIManagerPart2 : public Component {
 public:
  Handle<LetterUI> letterui;
  Handle<EmoStateUI> emoStateUI;
  Handle<MenuUI> menuUI;

  // Registers and opens the screens.
  void Init();

 private:
  void Created() override;
};

}  // namespace dravok

#pragma once

#include "engine/widgets/button.h"

namespace dravok {

class SetUI;

// The three buttons that stay with the board: settings, hint and reset.
class GameMenuUI : public Component {
 public:
  Handle<Button> SetBtn;
  Handle<Button> TipBtn;
  Handle<Button> ResetBtn;
  Handle<SetUI> Setui;

  void SetClick();
  // In chapter 1 it shows the guide's page for the step at hand. Later it shows the stage's hints, and asks first
  // unless they have been seen already.
  void TipClick();
  void ResetClick();

 private:
  void Created() override;
};

}  // namespace dravok

#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace dravok {

// The settings panel: the two volumes, and the way back to the start menu.
class SetUI : public Component {
 public:
  Handle<Button> CloseBtn;
  Handle<Button> BackMainMenuBtn;
  Handle<CanvasGroup> canvasGroup;
  Handle<Slider> Effectslider;
  Handle<Slider> Musicslider;
  Handle<Text> EffectsliderText;
  Handle<Text> MusicsliderText;

  void EffectValueChange(float val);
  void MusicValueChange(float val);
  void CloseBtnClick();
  void BackMainMenuClick();

 private:
  void Created() override;
  void Shown() override;
};

}  // namespace dravok

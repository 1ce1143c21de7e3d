#pragma once

#include "engine/render/material.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace dravok {

// The stone of the start menu, which now and then is not quite itself. Each look replaces the one before.
class DravokItem : public Component {
 public:
  enum class State { White = 0, Black = 1, Gress = 2, Hue = 3, Shine = 4, Pinch = 5 };

  Handle<Image> image;
  Material drakstonmaterial;
  Handle<Button> Btn;  // Optional; the stone does not answer a tap.

  void SetState(State state);

  void ToWhiteStone() { FreshMaterial().SetFloat("_Glow", 1); }
  void Black() { FreshMaterial().SetColor("_GreyscaleTintColor", kBlack); }
  void Gress() { FreshMaterial().SetFloat("_GrassSpeed", 5.5f); }
  void Hue() { FreshMaterial().SetFloat("_HsvBright", 1); }
  void Shine() { FreshMaterial().SetFloat("_ShineGlow", 12); }
  void Pinch() { FreshMaterial().SetFloat("_PinchUvAmount", 0.5f); }

 private:
  Material& FreshMaterial();
};

}  // namespace dravok

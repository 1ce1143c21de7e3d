/*
 * Gives the stone's image one look at a time: SetState picks it, and each look first passes
 * through FreshMaterial, which puts the base material back so that no earlier setting lingers.
 */
#include "shell/menu/dravok_item.h"

namespace dravok {

void DravokItem::SetState(State state) {
  switch (state) {
    case State::White:
      return ToWhiteStone();
    case State::Black:
      return Black();
    case State::Gress:
      return Gress();
    case State::Hue:
      return Hue();
    case State::Shine:
      return Shine();
    case State::Pinch:
      return Pinch();
  }
}

Material& DravokItem::FreshMaterial() {
  image->SetMaterial(drakstonmaterial);
  return image->EditMaterial();
}

}  // namespace dravok

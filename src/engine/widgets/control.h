#pragma once

#include "engine/core/component.h"

namespace dravok {

// What buttons, toggles and sliders share: they can be switched off, alone or by a canvas group above them.
class Control : public Component {
 public:
  bool Interactable() const;
  void SetInteractable(bool interactable) { interactable_ = interactable; }

 private:
  bool interactable_ = true;
};

}  // namespace dravok

#pragma once

#include "engine/core/component.h"

namespace dravok {

// Lets the text on its node slowly break up.
class TextEffect : public Component {
 public:
  void Start_TeXiao();
};

}  // namespace dravok

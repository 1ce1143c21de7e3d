#pragma once

#include <string_view>

#include "framework/screens/ui_base.h"

namespace dravok {

// A screen with no behaviour of its own.
class NextUI : public UIBase {
 public:
  static constexpr std::string_view kName = "NextUI";
};

}  // namespace dravok

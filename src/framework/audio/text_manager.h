#pragma once

#include "engine/app/prefs.h"
#include "framework/core/manager.h"

namespace dravok {

enum class LanguageType { cn = 1, en = 2, tcn = 3, gcn = 4, jp = 5 };

// Stores the choice of language. The game's texts are Chinese whatever it is.
class TextManager : public Manager<TextManager> {
 public:
  static void SetLanguageType(int newType) { prefs::SetInt("LanType", newType); }
};

}  // namespace dravok

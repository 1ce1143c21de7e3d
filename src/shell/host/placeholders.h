#pragma once

#include "engine/core/component.h"
#include "framework/core/manager.h"

// Members of the shell that have no work yet.
namespace dravok {

class CoreManager : public Manager<CoreManager> {};

class GameTipManager : public Manager<GameTipManager> {
 public:
  int PartSetp = 0;
};

class GmaeBasePart2 : public Component {};

class SetItemUI : public Component {};

}  // namespace dravok

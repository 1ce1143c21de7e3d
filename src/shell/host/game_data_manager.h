#pragma once

#include "framework/core/manager.h"

namespace dravok {

// Takes its turn in the host's start-up, with nothing to set up.
class GameDataManager : public Manager<GameDataManager> {};

}  // namespace dravok

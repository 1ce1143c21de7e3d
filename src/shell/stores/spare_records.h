#pragma once

#include <string>
#include <vector>

#include "framework/core/manager.h"

// Records and services of the stores that nothing fills yet.
namespace dravok {

struct ArchiveData {
  static inline std::vector<int> CompleteCoffeeid;
};

struct GamerLeve {
  int diff = 0;
  int leve = 0;
};

struct EndLessMaxValue {
  int WaveNum = 0;
};

struct RewardList {
  std::string name;
  int diff = 0;
  int level = 0;
  int num = 0;
};

class ShopManger : public Manager<ShopManger> {};

class GetOnlyDeviceID {};

}  // namespace dravok

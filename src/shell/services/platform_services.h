#pragma once

#include <filesystem>
#include <memory>

#include "framework/core/singleton.h"
#include "platform/achievement_service.h"
#include "platform/advert_service.h"
#include "platform/age_compliance.h"
#include "platform/store_account.h"

namespace dravok {

// The steps of the on-device achievement for asking for hints.
inline constexpr int kHintsForAchievement = 5;

// The services that the game talks to. They start as the on-device ones; a port to a store, or a test, puts its own in
// their place before the menu scene loads.
class PlatformServices : public Singleton<PlatformServices> {
 public:
  PlatformServices();

  // Where the on-device achievements are kept.
  static std::filesystem::path AchievementsFile();

  std::unique_ptr<StoreAccount> account;
  std::unique_ptr<AgeCompliance> age_compliance;
  std::unique_ptr<AchievementService> achievements;
  std::unique_ptr<AdvertService> adverts;
};

}  // namespace dravok

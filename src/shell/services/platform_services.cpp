/*
 * Fills each service slot with its on-device implementation, and builds the achievement list from
 * the story's texts.
 */
#include "shell/services/platform_services.h"

#include "engine/app/engine.h"
#include "platform/on_device/local_achievements.h"
#include "platform/on_device/local_player.h"
#include "platform/on_device/no_adverts.h"
#include "shell/services/achievement_manager.h"
#include "story/script/achievements.h"

namespace dravok {
namespace {

AchievementList Catalogue() {
  AchievementList catalogue;
  for (const auto& [id, text] : script::kAchievementTexts) {
    // Asking for hints needs `kHintsForAchievement` steps, which is 5; another achievement is
    // complete after one.
    const int steps = id == achievement::kAskedForHints ? kHintsForAchievement : 1;
    catalogue.push_back({std::to_string(id), text.title, text.subtitle, steps});
  }
  return catalogue;
}

}  // namespace

// The file's path comes from the current engine's data folder, so the engine must exist before the
// first use of this singleton.
PlatformServices::PlatformServices()
    : account(std::make_unique<LocalAccount>()),
      age_compliance(std::make_unique<LocalAgeCompliance>()),
      achievements(std::make_unique<LocalAchievements>(AchievementsFile(), Catalogue())),
      adverts(std::make_unique<NoAdverts>()) {}

std::filesystem::path PlatformServices::AchievementsFile() {
  return Engine::Current().DataFolder() / "Achievements.json";
}

}  // namespace dravok

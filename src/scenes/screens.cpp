#include "scenes/screens.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/app/files.h"
#include "engine/app/prefs.h"
#include "engine/app/scenes.h"
#include "scenes/game_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/spare/spare_screens.h"
#include "scenes/system/system_templates.h"
#include "scenes/templates.h"
#include "shell/archive/archive_manager.h"
#include "shell/host/content_check.h"
#include "shell/services/platform_services.h"
#include "shell/state/scene_index.h"

namespace dravok {
namespace {

constexpr int kSpareScene = kLoadingScene + 1;

const std::map<std::string, Builder> kSpareScreens{
    {"chat-box", BuildChatBoxScene}, {"ending-stones", BuildEndingStonesScene},   {"lit-button", BuildLitButtonScene},
    {"load", BuildWaitingScene},     {"platform-still", BuildPlatformStillScene}, {"conditions", BuildConditionsScene},
    {"four-box", BuildFourBoxScene}, {"frame-rate", BuildFrameRateScene},         {"intro-card", BuildIntroCardScene},
    {"layers", BuildLayersScene},    {"letter-puzzle", BuildLetterPuzzleScene},   {"loading", BuildLoadingScene},
    {"plug", BuildPlugScene},        {"slide-show", BuildSlideShowScene},         {"spare-cards", BuildSpareCardsScene},
    {"weather", BuildWeatherScene},
};

}  // namespace

std::vector<std::string> ScreenNames() {
  std::vector<std::string> names;
  for (const auto& entry : kSpareScreens) names.push_back(entry.first);
  return names;
}

void StartDravok(const std::string& screen) {
  if (!screen.empty() && !kSpareScreens.contains(screen))
    throw std::invalid_argument("there is no screen named " + screen);
  CheckContent();
  // What lies beside a save under a write's name was left by a write that was killed, unless another copy of the game
  // holds the data folder, and then nothing there is touched.
  const std::filesystem::path saves[]{prefs::File(), ArchiveManager::ArchivePath(), ArchiveManager::GameArchivePath(),
                                      PlatformServices::AchievementsFile()};
  files::RemoveLeftovers(saves);
  RegisterTemplates();
  scenes::Register(kMenuScene, "Menu", BuildMenuScene);
  scenes::Register(kGameScene, "Game", BuildGameScene);
  scenes::Register(kLoadingScene, "Load", BuildWaitingScene);
  if (!screen.empty()) scenes::Register(kSpareScene, screen, kSpareScreens.at(screen));
  scenes::Load(screen.empty() ? kMenuScene : kSpareScene);
}

}  // namespace dravok

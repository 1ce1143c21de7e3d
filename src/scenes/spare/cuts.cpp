// The slide show, the intro card and the loading dialogue.
#include "engine/app/resources.h"
#include "engine/app/screen.h"
#include "engine/time/timed_work.h"
#include "framework/config/config_manager.h"
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "scenes/story/cut_screens.h"
#include "scenes/story/slide_show.h"
#include "shell/game_menu/load_ui.h"
#include "shell/host/game_start.h"
#include "story/script/spare_screens.h"

namespace dravok {

void BuildSlideShowScene(Node& root) {
  screen::SetBackground(theme::kInk);
  BuildSlideShow(root);
}

void BuildIntroCardScene(Node& root) {
  AddTitledBackdrop(root, script::kIntroCard.title, script::kIntroCard.help);
  const Handle<GameStart> entry = root.AddChild("GameStart").Add<GameStart>();
  const Action show = [entry] { entry->FirstAction2(); };
  AddOffers(root, {{"再看一遍", show}});
  BuildCutScreens(root);
  CallAfter(entry, 0, show);
}

void BuildLoadingScene(Node& root) {
  AddTitledBackdrop(root, script::kLoading.title, script::kLoading.help);
  Node& layer = kit::AddBox(root, "Dialogue", kit::Whole());
  const Handle<LoadUI> dialogue = resources::Instantiate("System/UI/LoadUI", layer)->Get<LoadUI>();
  const auto opener = [dialogue](int row) {
    return [dialogue, row] {
      dialogue->node().SetActive(true);
      dialogue->OpenLoad(row);
    };
  };
  std::vector<Offer> offers;
  for (int row = 1; row <= std::ssize(ConfigManager::GetConfigList<LoadCfg>()); ++row) {
    offers.push_back({"第" + std::to_string(row) + "段", opener(row)});
  }
  AddOffers(root, offers);
  layer.BringToFront();
  CallAfter(dialogue, 0, opener(1));
}

}  // namespace dravok

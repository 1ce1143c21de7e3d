// The stone animations of the ending screen that no ending plays, on the game's own ending screen.
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "story/endings/end_ui.h"
#include "story/script/spare_screens.h"

namespace dravok {

void BuildEndingStonesScene(Node& root) {
  BuildStorylessGame(root);
  const Handle<EndUI> screen = root.GetAllInChildren<EndUI>().at(0);
  screen->node().SetActive(true);
  // Each animation ends with the title, but outside the story there is no chapter or menu to go back to.
  for (const auto& way : {screen->BackNodeBtn, screen->BackMainBtn, screen->JoinBtn}) way->node().SetActive(false);
  AddHeading(root, script::kEndingStones.title, script::kEndingStones.help);
  std::vector<Offer> offers;
  for (int animation = 0; animation < std::ssize(script::kEndingStoneNames); ++animation) {
    offers.push_back({script::kEndingStoneNames[animation],
                      [screen, animation] { screen->PlayUnused(static_cast<EndUI::UnusedAnimation>(animation)); }});
  }
  AddOffers(root, offers);
}

}  // namespace dravok

// The stone animations of the ending screen that no ending plays.
#include "engine/app/screen.h"
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "scenes/story/ending_screen.h"
#include "story/endings/end_ui.h"
#include "story/script/spare_screens.h"

namespace dravok {

void BuildEndingStonesScene(Node& root) {
  screen::SetBackground(theme::kInk);
  EndUI& screen = BuildEndingScreen(root);
  screen.node().SetActive(true);
  AddHeading(root, script::kEndingStones.title, script::kEndingStones.help);
  std::vector<Offer> offers;
  for (int animation = 0; animation < std::ssize(script::kEndingStoneNames); ++animation) {
    offers.push_back({script::kEndingStoneNames[animation], [ending = Handle<EndUI>(screen), animation] {
                        ending->PlayUnused(static_cast<EndUI::UnusedAnimation>(animation));
                      }});
  }
  AddOffers(root, offers);
}

}  // namespace dravok

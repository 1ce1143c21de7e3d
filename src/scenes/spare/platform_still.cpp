// The platform's surveillance recording: the chip and the card that holds it never meet in the story.
#include "board/registry/unit_item_manager.h"
#include "engine/time/timed_work.h"
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "shell/host/game_base.h"
#include "story/script/spare_screens.h"

namespace dravok {
namespace {

constexpr int kPlatformCard = 405;
constexpr int kChip = 1;

void Deal() {
  UnitItemManager& board = *UnitItemManager::Instance();
  board.CreatClueItem(kPlatformCard, {160, 60, 0});
  board.CreateCombinationItem(kChip, "视频监控", {-360, -120, 0});
}

}  // namespace

void BuildPlatformStillScene(Node& root) {
  GameBase& host = BuildStorylessGame(root);
  AddHeading(*root.Find("Hud"), script::kPlatformStill.title, script::kPlatformStill.help);
  CallAfter(host, 0.5f, Deal);
}

}  // namespace dravok

#include <fmt/format.h>

#include <array>

#include "board/windows/unit_ui_manager.h"
#include "engine/core/node.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "story/endings/end_ui.h"

// What the ending screen plays before it shows the ending's title.
namespace dravok {

// Ends one interval after the last stone has begun to fade.
Sequence EndUI::FadeRow(float alpha, float seconds, float interval) {
  for (const auto& stone : stones) {
    tween::Fade(stone, alpha, seconds);
    co_await Seconds{interval};
  }
}

Sequence EndUI::StoneRow() {
  Sequence appear = FadeRow(1, 0.5f, 0.3f);
  co_await appear;
  Sequence vanish = FadeRow(0, 0.25f, 0.1f);
  co_await vanish;
  co_await Seconds{1};
}

Sequence EndUI::StoneGrows() {
  tween::Fade(OneStone, 1, 1);
  tween::Scale(OneStone->node(), Vec3{2, 2, 0}, 2);
  co_await Seconds{1.2f};
  tween::Fade(OneStone, 0, 1.5f);
  co_await Seconds{2.5f};
}

Sequence EndUI::StoneShrinks() {
  tween::Fade(OneStone, 1, 1);
  co_await Seconds{1.2f};
  tween::Scale(OneStone->node(), Vec3{0.5f, 0.5f, 0}, 2);
  tween::Fade(OneStone, 0, 1.5f);
  co_await Seconds{2.5f};
}

Sequence EndUI::StoneStays() {
  tween::Fade(OneStone, 1, 1);
  co_await Seconds{3};
  tween::Fade(OneStone, 0, 1.5f);
  co_await Seconds{2.5f};
}

// The row goes out all at once.
Sequence EndUI::StonesDoIeTTT2() {
  Sequence appear = FadeRow(1, 0.5f, 0.3f);
  co_await appear;
  for (const auto& stone : stones) tween::Fade(stone, 0, 0.25f);
  co_await Seconds{1};
}

// The stone shows only briefly.
Sequence EndUI::StonesDoIe2() {
  tween::Fade(OneStone, 1, 1);
  co_await Seconds{1.5f};
  tween::Fade(OneStone, 0, 0.7f);
  co_await Seconds{1};
}

// The stone darts about the screen.
Sequence EndUI::StonesDoIe3() {
  const auto dart = [stone = OneStone](float x, float y) { tween::MoveLocal(stone->node(), {x, y, 0}, 0.5f); };
  tween::Fade(OneStone, 1, 1);
  co_await Seconds{1.2f};
  dart(-345, 199);
  co_await Seconds{0.5f};
  dart(284, 117);
  co_await Seconds{0.5f};
  dart(-601, -73);
  tween::Fade(OneStone, 0, 2);
  co_await Seconds{0.5f};
  dart(745, -299);
  co_await Seconds{2.5f};
}

// The stone passes three times, like a train.
Sequence EndUI::StonesDoIe4() {
  tween::Fade(OneStone, 1, 1);
  co_await Seconds{1.2f};
  Tween pass = tween::MoveLocalX(OneStone->node(), -1191, 0.5f);
  for (int again = 0; again < 2; ++again) {
    co_await Seconds{0.5f};
    pass.Kill();
    pass = tween::MoveLocalX(OneStone->node().SetLocalPosition(Vec2{1363, 0}), -1191, 0.5f);
  }
  co_await Seconds{2.5f};
}

Sequence EndUI::ThenCredits(Sequence stones) {
  co_await stones;
  StartSequence(CommonMakeList());
}

void EndUI::PlayUnused(UnusedAnimation animation) {
  StopSequences();
  for (const auto& stone : stones) {
    tween::Kill(stone.Get());
    stone->SetAlpha(0);
  }
  tween::Kill(OneStone.Get());
  tween::Kill(&OneStone->node());
  OneStone->SetAlpha(0);
  OneStone->node().SetLocalPosition(Vec2{0, 0}).SetScale(1);
  for (const auto& panel : {MakealistCanva, TitleCanvas}) {
    tween::Kill(panel.Get());
    panel->SetAlpha(0);
  }
  // In the order of `UnusedAnimation`.
  static constexpr std::array kUnused{&EndUI::StonesDoIeTTT2, &EndUI::StonesDoIe2, &EndUI::StonesDoIe3,
                                      &EndUI::StonesDoIe4};
  StartSequence(ThenCredits((this->*kUnused.at(static_cast<std::size_t>(animation)))()));
}

// The credits, and then the title: only now does the ending count as reached, and it is saved at once, since a player
// may well close the game on this screen.
Sequence EndUI::CommonMakeList() {
  tween::Fade(MakealistCanva, 1, 0.7f);
  co_await Seconds{4};
  tween::Fade(MakealistCanva, 0, 0.5f);
  co_await Seconds{1};
  tween::Fade(TitleCanvas, 1, 1);
  GameLineManager::Instance()->OpenGameLine(GameLineManager::kEndingLine, endindex);
  ArchiveManager::SaveToJosnFormGameData();
  UnitUIManager::Instance()->OpenUnlockPromptItemUI(fmt::format("结局 {} 解锁", endindex), false, true);
}

}  // namespace dravok

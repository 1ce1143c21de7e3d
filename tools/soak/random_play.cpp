#include "soak/random_play.h"

#include "drive/game_state.h"
#include "drive/player.h"

namespace dravok::soak {
namespace {

using namespace drive;

// What leads away from the story is always on offer, and would take up most of the play.
SeenControl Choose(const std::vector<SeenControl>& offered, Dice& dice) {
  const SeenControl* control = &dice.Pick(offered);
  for (int draws = 0; draws < 2 && Matches(*control, "@GameMenu/*|@BackToMenu|@Line"); ++draws) {
    control = &dice.Pick(offered);
  }
  return *control;
}

void Touch(Hand& hand, Dice& dice, const std::vector<SeenControl>& offered, const SeenControl& control) {
  const int roll = dice.Below(100);
  if (roll < 3) return hand.Pause();
  if (roll < 6) return hand.Tap(dice.Pixel(0));
  if (control.tap && (!control.drag || roll < 75)) return hand.Tap(control.at);
  hand.Drag(control.at, dice.OneIn(2) ? dice.Pick(offered).at : dice.Pixel(0));
}

float Hesitation(Dice& dice) {
  const int roll = dice.Below(100);
  return roll < 50 ? 0 : roll < 85 ? dice.Between(0, 0.3f) : roll < 97 ? dice.Between(0, 1.5f) : dice.Between(0, 8);
}

}  // namespace

void PlayAtRandom(Hand& hand, Dice& dice, int inputs) {
  Player player(hand);
  std::optional<SeenControl> control;
  for (int input = 0; input < inputs; ++input) {
    std::vector<SeenControl> offered;
    player.WaitUntil([&] { return !(offered = SeeControls()).empty(); }, "anything to touch");
    // Now and then the same place again, whatever is there by now.
    if (!control || !dice.OneIn(4)) control = Choose(offered, dice);
    Touch(hand, dice, offered, *control);
    hand.Wait(Hesitation(dice));
    CheckSoundness(ReadGameState());
  }
}

}  // namespace dravok::soak

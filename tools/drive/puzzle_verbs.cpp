// The verbs that work the windows and the puzzles.
#include <algorithm>
#include <cmath>

#include "drive/game_state.h"
#include "drive/verbs.h"
#include "engine/text/utf8.h"

namespace dravok::drive {
namespace {

constexpr int kHourHand = 308, kMinuteHand = 309, kDialHandle = 601;

// Degrees are clockwise from twelve o'clock; the reach is in widths of the card.
void TurnHand(Player& player, int card, int label, float degrees, float reach) {
  const Rect face = player.Await(CardTarget(card)).rect;
  const SeenControl hand = player.Await(LabelTarget(label));
  const float radians = degrees / kDegreesPerRadian;
  const Vec2 place = face.Center() + Vec2(std::sin(radians), -std::cos(radians)) * face.Size().x * reach;
  player.hand.Drag(hand.at, hand.at + place - hand.rect.Center());
}

// Lets a window's monologue run, and closes the window unless the story has done so; then lets what the closing does
// to the board happen, since a label that leaves the board as its reason lets go of the selection.
void ReadAndLeave(Player& player) {
  player.hand.Wait(0.5f);
  player.AwaitQuiet();
  if (!Player::Find("@Windows/*/Close")) return;
  player.Press("@Windows/*/Close");
  player.AwaitQuiet();
}

}  // namespace

void Investigate(Player& player, Command& command) {
  player.Open(CardTarget(command.Integer()));
  player.Press("@Action/Insert|@Inquiry/Investigate");
  ReadAndLeave(player);
}

void Infer(Player& player, Command& command) {
  const int card = command.Integer();
  for (int reason = 0; reason < 2; ++reason) player.Link(card, command.Integer());
  player.Open(CardTarget(card));
  player.hand.Wait(1);
  player.Press("@Confirm/Infer");
  ReadAndLeave(player);
}

void Spell(Player& player, Command& command) {
  player.Open(LabelTarget(command.Integer()));
  const std::vector<std::string> code = utf8::Characters(command.Word());
  for (std::size_t slot = 0; slot < code.size(); ++slot) {
    player.hand.Wait(0.6f);
    auto tiles =
        SeeControls([](const SeenControl& control) { return control.path.find("/Tile") != std::string::npos; });
    std::ranges::sort(tiles, {}, [](const SeenControl& tile) { return tile.at.x; });
    if (tiles.at(slot).text != code[slot]) player.hand.Drag(player.Await("@Tile*+" + code[slot]).at, tiles[slot].at);
  }
  player.Press("@KeyWindow/*/Close");
}

// Each hand goes to the middle of the sector that reads as the value: an hour's follows its tick, a minute's comes
// before it.
void SetClock(Player& player, Command& command) {
  const int card = command.Integer();
  TurnHand(player, card, kHourHand, (command.Number() + 0.5f) * 30, 0.95f);
  TurnHand(player, card, kMinuteHand, (command.Number() - 0.5f) * 6, 1.4f);
}

void SetDial(Player& player, Command& command) {
  const int card = command.Integer();
  TurnHand(player, card, kDialHandle, command.Number() * 12 - 90, 1.2f);
}

void Remember(Player& player, Command& command) {
  const int layer = command.Accept("deep");
  if (!layer && command.Word() != "shallow") throw std::invalid_argument("the layers are shallow and deep");
  if (ReadGameState().memory == layer) return;
  player.Press("@Memory/Plates/*/Open");
  player.Press("@Switch/Change");
  player.WaitUntil([&] { return ReadGameState().memory == layer; }, "the other layer");
  player.hand.Wait(1.5f);
}

// The side labels take taps only when the partner has finished.
void Ask(Player& player, Command& command) {
  do {
    player.AwaitQuiet();
    player.Press("@Chat/Side/*+" + command.Word());
    player.Press("@Ask");
  } while (!command.AtEnd());
}

void Think(Player& player, Command& command) {
  do {
    const std::string state = command.Word();
    for (int steps = 0; player.Await("@Frame/Thought").text != state; ++steps) {
      if (steps == 5) throw std::invalid_argument("no such thought: " + state);
      player.Press("@Frame/Thought");
      player.hand.Wait(0.6f);
    }
  } while (!command.AtEnd());
}

void Answer(Player& player, Command& command) {
  do {
    const std::string question = LabelTarget(command.Integer());
    const std::string answer = LabelTarget(command.Integer());
    player.ReadUntil(answer);
    const Vec2 from = player.Await(answer).at;
    player.hand.Drag(from, player.Await(question).at);
  } while (!command.AtEnd());
}

}  // namespace dravok::drive

/*
 * Plays by glancing at the screen and letting a little game time pass through the hand until
 * something holds. WaitUntil is the loop beneath Await, and so beneath the methods that press,
 * open and link. Watch is the loop beneath the reading methods and ends when the texts stop
 * changing. Both loops throw at a time limit, so a stuck game ends in an error.
 */
#include "drive/player.h"

#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "drive/game_state.h"
#include "engine/time/clock.h"

namespace dravok::drive {
namespace {

constexpr float kGlanceSeconds = 0.1f;
constexpr float kLongestReadingSeconds = 1800;

std::string AllWords() {
  std::string words;
  // The newline keeps words from matching across the border of two texts.
  for (const SeenText& seen : SeeTexts()) words += seen.text + '\n';
  return words;
}

}  // namespace

// Alternatives are split off first, so each side of a "|" is a full target. In "@Side*+背包" the
// part after the plus is matched as a target of its own, and "Side*" against the path.
bool Matches(const SeenControl& control, const std::string& target) {
  if (const std::size_t bar = target.find('|'); bar != std::string::npos) {
    return Matches(control, target.substr(0, bar)) || Matches(control, target.substr(bar + 1));
  }
  if (target.starts_with("card:")) return control.card == std::stoi(target.substr(5));
  if (target.starts_with("label:")) return control.label == std::stoi(target.substr(6));
  if (!target.starts_with('@')) return control.text.find(target) != std::string::npos;
  const std::size_t plus = target.find('+');
  if (plus != std::string::npos && !Matches(control, target.substr(plus + 1))) return false;
  // The slashes put in front make a pattern start at a whole name: "@Next" fits "Chat/Next" and
  // plain "Next", but not "Chat/BigNext". Without a plus, the huge count makes substr take all the
  // rest.
  return fnmatch(("*/" + target.substr(1, plus - 1)).c_str(), ("/" + control.path).c_str(), 0) == 0;
}

std::optional<SeenControl> Player::Find(const std::string& target) {
  const auto found = SeeControls([&](const SeenControl& control) { return Matches(control, target); });
  if (found.empty()) return std::nullopt;
  // Searches from the back, where the topmost control is. A caption that equals the target wins
  // even over a control above it that merely contains the words.
  const auto whole = std::ranges::find(found.rbegin(), found.rend(), target, &SeenControl::text);
  return whole != found.rend() ? *whole : found.back();
}

bool Player::Sees(const std::string& words) {
  const std::size_t bar = words.find('|');
  return AllWords().find(words.substr(0, bar)) != std::string::npos ||
         (bar != std::string::npos && Sees(words.substr(bar + 1)));
}

void Player::WaitUntil(const std::function<bool()>& holds, const std::string& what) {
  // Looks before it waits, so a condition that already holds costs no time.
  for (float waited = 0; !holds(); waited += kGlanceSeconds) {
    if (waited > patience_seconds) throw std::runtime_error("waited in vain for " + what);
    hand.Wait(kGlanceSeconds);
  }
}

SeenControl Player::Await(const std::string& target) {
  std::optional<SeenControl> seen;
  WaitUntil(
      [&] {
        // Keeps the sighting of the glance before. The control must be seen twice in a row less
        // than 2 pixels apart, so one that is still sliding is not tapped where it no longer is.
        const std::optional<SeenControl> before = std::exchange(seen, Find(target));
        return seen && before && Length(seen->at - before->at) < 2;
      },
      target);
  return *seen;
}

void Player::Press(const std::string& target) { hand.Tap(Await(target).at); }

void Player::Open(const std::string& unit) {
  Press(unit);
  hand.Wait(0.2f);
  // A unit that was selected already has opened at the first tap.
  if (const std::optional<SeenControl> still_there = Find(unit)) hand.Tap(still_there->at);
}

void Player::Link(int card, int label) {
  // Taken before any tap, so that lines the card already has are not mistaken for the new one.
  const auto lines = ReadGameState().lines;
  // Makes sure of the label before the card is touched; if it never comes, nothing has been
  // selected.
  Await(LabelTarget(label));
  Press(CardTarget(card));
  Press(LabelTarget(label));
  // Not the pair itself: a thought card may turn the label into another at once. Nor a count of lines, which falls
  // as other lines leave the board.
  const auto made = [&] {
    return std::ranges::any_of(ReadGameState().lines, [&](const auto& line) {
      return line.first == card && std::ranges::count(lines, line) == 0;
    });
  };
  WaitUntil(made, "the new line");
}

void Player::Unlink(int card, int label) {
  const Vec2 from = Await(CardTarget(card)).rect.Center();
  const Vec2 to = Await(LabelTarget(label)).rect.Center();
  hand.Wait(0.3f);
  // A line is known by its middle: with the card's centre at (100, 100) and the label's at (300,
  // 200), it must lie within 4 pixels of (200, 150).
  const auto offside = [&](const SeenControl& line) { return Length(line.rect.Center() - (from + to) * 0.5f); };
  const auto lines =
      SeeControls([&](const SeenControl& control) { return control.path.ends_with("/Line") && offside(control) < 4; });
  if (lines.empty()) throw std::runtime_error("the line cannot be reached");
  // Two lines may cross at their middles.
  hand.Tap(std::ranges::min(lines, {}, offside).at);
  Press("@CutLine");
  // The tap may have hit a line that crosses this one, which shows only in the pair still being
  // there.
  if (std::ranges::count(ReadGameState().lines, std::pair(card, label)) > 0) {
    throw std::runtime_error("another line was cut");
  }
}

void Player::Watch(float quiet_seconds, const std::function<bool()>& act) {
  const double start = clock::Now();
  std::string words;
  // Quiet counts from the last change, and an action counts as one even if the texts stay the
  // same. With 2 seconds of quiet and glances 0.25 apart, about eight glances must pass without
  // either.
  for (double changed = start; clock::Now() - changed < quiet_seconds; hand.Wait(0.25f)) {
    if (clock::Now() - start > kLongestReadingSeconds) throw std::runtime_error("the reading never ends");
    const bool acted = act();
    const std::string before = std::exchange(words, AllWords());
    if (acted || before != words) changed = clock::Now();
  }
}

bool Player::PressIfThere(const std::string& target) {
  const std::optional<SeenControl> control = Find(target);
  if (control) hand.Tap(control->at);
  return control.has_value();
}

void Player::AwaitQuiet() {
  Watch(2, [] { return false; });
}

void Player::ReadOn(float quiet_seconds) {
  Watch(quiet_seconds, [this] { return PressIfThere("@Next"); });
}

void Player::ReplyOn() {
  Watch(2, [this] { return PressIfThere("@Reply1"); });
}

void Player::ReadUntil(const std::string& target) {
  while (true) {
    WaitUntil([&] { return Find(target + "|@Next").has_value(); }, target);
    // The target is looked for before the page is turned, since both may be on the screen and
    // turning could carry the target away.
    if (Find(target)) return;
    PressIfThere("@Next");
  }
}

}  // namespace dravok::drive

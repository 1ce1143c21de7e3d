#include "drive/player.h"

#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/time/clock.h"

namespace dravok::drive {
namespace {

constexpr float kGlanceSeconds = 0.1f;
// Longer than the longest monologue.
constexpr float kPatienceSeconds = 120;
constexpr float kLongestReadingSeconds = 1800;

bool Matches(const SeenControl& control, const std::string& target) {
  if (target.starts_with("card:")) return control.card == std::stoi(target.substr(5));
  if (target.starts_with("label:")) return control.label == std::stoi(target.substr(6));
  if (!target.starts_with('@')) return control.text.find(target) != std::string::npos;
  const std::size_t plus = target.find('+');
  if (plus != std::string::npos && !Matches(control, target.substr(plus + 1))) return false;
  return fnmatch(("*/" + target.substr(1, plus - 1)).c_str(), ("/" + control.path).c_str(), 0) == 0;
}

std::string AllWords() {
  std::string words;
  for (const SeenText& seen : SeeTexts()) words += seen.text + '\n';
  return words;
}

}  // namespace

std::optional<SeenControl> Player::Find(const std::string& target) {
  const auto found = SeeControls([&](const SeenControl& control) { return Matches(control, target); });
  if (found.empty()) return std::nullopt;
  const auto whole = std::ranges::find(found.rbegin(), found.rend(), target, &SeenControl::text);
  return whole != found.rend() ? *whole : found.back();
}

bool Player::Sees(const std::string& words) { return AllWords().find(words) != std::string::npos; }

void Player::WaitUntil(const std::function<bool()>& holds, const std::string& what) {
  for (float waited = 0; !holds(); waited += kGlanceSeconds) {
    if (waited > kPatienceSeconds) throw std::runtime_error("waited in vain for " + what);
    hand.Wait(kGlanceSeconds);
  }
}

SeenControl Player::Await(const std::string& target) {
  std::optional<SeenControl> seen;
  WaitUntil(
      [&] {
        const std::optional<SeenControl> before = std::exchange(seen, Find(target));
        return seen && before && Length(seen->at - before->at) < 2;
      },
      target);
  return *seen;
}

void Player::Press(const std::string& target) { hand.Tap(Await(target).at); }

void Player::ReadOn(float quiet_seconds) {
  const double start = clock::Now();
  std::string words;
  for (double changed = start; clock::Now() - changed < quiet_seconds; hand.Wait(0.25f)) {
    if (clock::Now() - start > kLongestReadingSeconds) throw std::runtime_error("the reading never ends");
    const std::optional<SeenControl> next = Find("@Next");
    if (next) hand.Tap(next->at);
    const std::string before = std::exchange(words, AllWords());
    if (next || before != words) changed = clock::Now();
  }
}

}  // namespace dravok::drive

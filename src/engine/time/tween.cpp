/*
 * Holds the running tweens in one list and advances each of them once per RunTweens call. Handles
 * keep only weak references, so their setters do nothing once a tween has left the list. Killing a
 * tween merely marks it as ended, and the sweep after the steps removes it.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"
#include "engine/time/schedule.h"

namespace dravok {

struct TweenState {
  Owner target;
  float seconds = 0;
  std::function<tween::Apply()> begin;
  tween::Apply apply;
  Ease ease = Ease::kOutQuad;
  int loops = 1;
  Loop loop = Loop::kRestart;
  // Negative during the delay.
  double elapsed = 0;
  Action on_step;
  Action on_complete;
  bool ended = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

void Step(TweenState& tween) {
  tween.elapsed += clock::Delta();
  if (tween.elapsed < 0) return;
  // `begin` waits until the delay has passed, so the start value is the one that holds then.
  if (!tween.apply) tween.apply = tween.begin();

  // The test for no duration comes first and so also guards the divisions by `seconds` below.
  const bool done =
      tween.seconds <= 0 || (tween.loops >= 0 && tween.elapsed + schedule::kTolerance >= tween.seconds * tween.loops);
  // With 2 seconds a round, 2.5 elapsed gives round 1 and t = 0.25, which a yoyo turns into 0.75.
  // A yoyo of 2 loops finishes at t = 0, back at its start.
  const double rounds = done ? tween.loops - 1 : std::floor(tween.elapsed / tween.seconds);
  float t = done ? 1 : static_cast<float>(tween.elapsed / tween.seconds - rounds);
  if (tween.loop == Loop::kYoyo && std::fmod(rounds, 2) == 1) t = 1 - t;
  tween.apply(Eased(tween.ease, t));
  RunGuarded(tween.on_step);

  // The setter or `on_step` may have killed the tween, which must then not complete.
  if (!done || tween.ended) return;
  tween.ended = true;
  RunGuarded(tween.on_complete);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto state = state_.lock()) state->elapsed = -seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (const auto state = state_.lock()) {
    state->loops = count;
    state->loop = loop;
  }
  return *this;
}

Tween Tween::OnComplete(Owner owner, Action action) const {
  if (const auto state = state_.lock()) {
    // Completions add up and run in the order given, while OnStep replaces the earlier action.
    state->on_complete = [earlier = std::move(state->on_complete), next = Owned(std::move(owner), std::move(action))] {
      if (earlier) earlier();
      next();
    };
  }
  return *this;
}

Tween Tween::OnStep(Owner owner, Action action) const {
  if (const auto state = state_.lock()) state->on_step = Owned(std::move(owner), std::move(action));
  return *this;
}

Tween::operator bool() const {
  const auto state = state_.lock();
  return state && !state->ended;
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->ended = true;
}

Tween tween::Start(Owner target, float seconds, std::function<Apply()> begin) {
  return Tween(tweens.emplace_back(std::make_shared<TweenState>(
      TweenState{.target = std::move(target), .seconds = seconds, .begin = std::move(begin)})));
}

void tween::Kill(const Object* target) {
  for (const auto& tween : tweens) {
    if (tween->target.Is(target)) tween->ended = true;
  }
}

void schedule::EndTweensWithin(const Node& root) {
  for (const auto& tween : tweens) {
    if (tween->target.Within(root)) tween->ended = true;
  }
}

void schedule::RunTweens() {
  // Those that a completion starts take their first step in the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    bool sound = false;
    if (!tween.ended && tween.target.Alive()) {
      RunGuarded([&] {
        Step(tween);
        // Reached only when Step returns, so a step that throws ends its tween.
        sound = true;
      });
    }
    if (!sound) tween.ended = true;
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->ended; });
}

void schedule::ClearTweens() { tweens.clear(); }

}  // namespace dravok

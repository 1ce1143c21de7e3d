/*
 * Keeps the game's time in one state, which Advance moves by a frame and the getters read, so time
 * stands still between two steps. At a scale of 0, Now stops while Frame still counts.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace dravok::clock {
namespace {

struct State {
  float delta = 0;
  float unscaled_delta = 0;
  float scale = 1;
  double now = 0;
  long frame = 0;
} state;

}  // namespace

float Delta() { return state.delta; }
float UnscaledDelta() { return state.unscaled_delta; }
double Now() { return state.now; }
long Frame() { return state.frame; }
float TimeScale() { return state.scale; }
// Counts from the next Advance; the current frame's Delta stays as it was.
void SetTimeScale(float scale) { state.scale = std::max(scale, 0.f); }

void Reset() { state = {}; }

void Advance(float seconds) {
  state.unscaled_delta = seconds;
  state.delta = seconds * state.scale;
  state.now += state.delta;
  ++state.frame;
}

}  // namespace dravok::clock

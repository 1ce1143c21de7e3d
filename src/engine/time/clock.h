#pragma once

// The game's one clock. It moves only when the engine steps a frame.
namespace dravok::clock {

// This frame's duration in seconds, with and without the time scale.
float Delta();
float UnscaledDelta();
// Scaled seconds since the engine started.
double Now();
long Frame();

float TimeScale();
void SetTimeScale(float scale);

// For the engine.
void Reset();
void Advance(float seconds);

}  // namespace dravok::clock

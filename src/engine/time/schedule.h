#pragma once

namespace dravok {

class Node;

// The frame loop's side of delayed calls, sequences and tweens. For the engine only.
namespace schedule {

// Frame times add up with rounding errors: 30 frames of 1/60 s must still count as half a second.
inline constexpr double kTolerance = 1e-5;

void RunCalls();
void RunSequences();
void RunTweens();

void EndTweensWithin(const Node& root);

void ClearCalls();
void ClearSequences();
void ClearTweens();

}  // namespace schedule
}  // namespace dravok

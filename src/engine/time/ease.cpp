/*
 * Turns linear progress into eased progress. Only the ease-in curves are written out, and Out and
 * InOut derive the rest by mirroring them. Eased picks the curve and settles both ends itself.
 */
#include <cmath>
#include <numbers>

#include "engine/time/tween.h"

namespace dravok {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
// Overshoots by a tenth.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
// The wave repeats every 0.3 of t while its height doubles every 0.1, up to 1 at the end.
float Elastic(float t) { return std::exp2(10 * t - 10) * std::cos((t - 1) * std::numbers::pi_v<float> * 20 / 3); }

// The curve turned end for end: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  // Makes the ends exact, as Elastic alone would start at about -0.0005.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::kLinear:     return t;
    case Ease::kInQuad:     return Quad(t);
    case Ease::kOutQuad:    return Out(Quad, t);
    case Ease::kInOutQuad:  return InOut(Quad, t);
    case Ease::kInCubic:    return Cubic(t);
    case Ease::kOutCubic:   return Out(Cubic, t);
    case Ease::kInOutCubic: return InOut(Cubic, t);
    case Ease::kInSine:     return Sine(t);
    case Ease::kOutSine:    return Out(Sine, t);
    case Ease::kInOutSine:  return InOut(Sine, t);
    case Ease::kInBack:     return Back(t);
    case Ease::kOutBack:    return Out(Back, t);
    case Ease::kInElastic:  return Elastic(t);
  }
  // clang-format on
  return t;
}

}  // namespace dravok

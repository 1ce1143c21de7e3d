#pragma once

#include "drive/dice.h"
#include "drive/hand.h"

namespace dravok::soak {

// Taps, drags and pauses on whatever is offered, mostly faster than the animations. Throws at a fault, at a stray unit
// and when there is nothing to touch for a long time.
void PlayAtRandom(drive::Hand& hand, drive::Dice& dice, int inputs);

}  // namespace dravok::soak

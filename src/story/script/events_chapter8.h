#pragma once

#include "story/script/lines.h"

// What Sek thinks when a story event of chapter 8 fires, by event id.
namespace dravok::script {

extern const Lines kEvent801;    // The lighthouse door.
extern const Lines kEvent802;    // The keeper's log.
extern const Lines kEvent803;    // The unsigned letter, still unsigned.
extern const Lines kEvent805;    // One of the things left in the lamp room. Also events 806 and 808.
extern const Lines kEvent807;    // The unlit lamp.
extern const Lines kEvent809;    // The lamp in deep memory.
extern const Lines kEvent80302;  // The letter's writer is named.

}  // namespace dravok::script

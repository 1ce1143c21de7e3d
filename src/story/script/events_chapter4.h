#pragma once

#include "story/script/lines.h"

// What Sek thinks when a story event of chapter 4 fires, by event id.
namespace dravok::script {

extern const Lines kEvent401;    // The station entrance. Also event 402.
extern const Lines kEvent403;    // The locker. Also event 40302.
extern const Lines kEvent404;    // The notebook, still lacking a clue.
extern const Lines kEvent40402;  // The notebook is complete. Also events 40403 and 40404.
extern const Lines kEvent407;    // The line is named. Also event 40702.
extern const Lines kEvent408;    // The first stop is found.
extern const Lines kEvent410;    // The second stop is found.
extern const Lines kEvent411;    // The last stop is found.
extern const Lines kEvent41102;  // The sample is offered as the destination.

}  // namespace dravok::script

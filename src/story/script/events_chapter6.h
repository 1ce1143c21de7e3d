#pragma once

#include "story/script/lines.h"

// What Sek thinks when a story event of chapter 6 fires, by event id.
namespace dravok::script {

extern const Lines kEvent1000;  // The cafe's door, during opening hours.
extern const Lines kEvent607;   // Coffee powder is found.
extern const Lines kEvent614;   // The cafe is put in order.
extern const Lines kEvent615;   // The missing-person files are spread out.
extern const Lines kEvent6011;  // The fridge, with nothing to look for.
extern const Lines kEvent6012;  // Milk is found.
extern const Lines kEvent6013;  // The cabinet, with no place named.
extern const Lines kEvent6014;  // The wrong drawer.
extern const Lines kEvent6015;  // The wrong pigeonhole.
extern const Lines kEvent6016;  // Chocolate is found.

}  // namespace dravok::script

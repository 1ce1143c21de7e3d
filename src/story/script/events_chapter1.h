#pragma once

#include "story/script/lines.h"

// What Sek thinks when a story event of chapter 1 fires, by event id.
namespace dravok::script {

extern const Lines kEvent1;  // The case file is taken up.
extern const Lines kEvent2;  // The incident record is read, to the sound of a shot.
extern const Lines kEvent3;  // The witness's statement.
extern const Lines kEvent4;  // The deep memory of the room, with the gun.
extern const Lines kEvent5;  // The missing rounds lead back to the witness.

}  // namespace dravok::script

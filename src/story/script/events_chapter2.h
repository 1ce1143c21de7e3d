#pragma once

#include "story/script/lines.h"

// What Sek thinks when a story event of chapter 2 fires, by event id.
namespace dravok::script {

extern const Lines kEvent201;         // The lift's call log.
extern const Lines kEvent202;         // The security room's note.
extern const Lines kEvent205;         // The lost-property form.
extern const Lines kEvent207;         // The deep memory of the hour in the lift, still incomplete.
extern const Lines kEvent219;         // That hour is pieced together. Also event 21902.
extern const Lines kEvent220;         // The bag's owner is found.
extern const Lines kEvent2061;        // The deep lift, with nothing that explains it.
extern const Lines kEvent2062;        // The deep lift, with the trapped man.
extern const Lines kEvent2063;        // As 2062, with a longer third line.
extern const Lines kEvent20201;       // The recording is decoded. Also event 20202.
extern const Lines kChipInstruction;  // Follows 20201 and 20202: how to use the video chip.
extern const Lines kEvent20502;       // The bag's stones are only stones; the first step towards ending 6.

}  // namespace dravok::script

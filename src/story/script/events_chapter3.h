#pragma once

#include "story/script/lines.h"

// What Sek thinks when a story event of chapter 3 fires, by event id.
namespace dravok::script {

extern const Lines kEvent302;    // The day's checklist, still open.
extern const Lines kEvent304;    // The door refuses: a wrong number, or something lacking.
extern const Lines kEvent305;    // The mirror with the badge. (The wrong door code is kEvent305WrongCode.)
extern const Lines kEvent306;    // The looping corridor.
extern const Lines kEvent307;    // The shredder, with strips missing.
extern const Lines kEvent309;    // The assessment sheet.
extern const Lines kEvent310;    // Yesterday's data are recovered.
extern const Lines kEvent311;    // The door lets Sek in.
extern const Lines kEvent30202;  // The checklist is complete; the clock takes over.
extern const Lines kEvent30801;  // The observation window at no particular time.
extern const Lines kEvent30802;  // The observation window at ten.
extern const Lines kEvent30803;  // The observation window at two.
extern const Lines kEvent30804;  // The observation window at seven.
extern const Lines kEvent30805;  // The observation window at 4:32; leads to ending 5.
extern const Lines kEvent31001;  // The desk at ten: the first half of the note.
extern const Lines kEvent31002;  // The desk at two.
extern const Lines kEvent31003;  // The desk at seven: the second half of the note.
extern const Lines kEvent31301;  // The deep window, with nothing that explains it.
extern const Lines kEvent31302;  // The deep window, with the ticket.

}  // namespace dravok::script

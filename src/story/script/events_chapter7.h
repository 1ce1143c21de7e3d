#pragma once

#include "story/script/lines.h"

// What Sek thinks when a story event of chapter 7 fires, by event id.
namespace dravok::script {

extern const Lines kEvent701;    // The founder's plaque.
extern const Lines kEvent704;    // The outer door opens to its code.
extern const Lines kEvent705;    // The day the stone was netted.
extern const Lines kEvent706;    // The deep memory of the sample store.
extern const Lines kEvent707;    // The founder's deathbed.
extern const Lines kEvent711;    // The roster.
extern const Lines kEvent715;    // The inner room is entered.
extern const Lines kEvent716;    // The first subject's file.
extern const Lines kEvent717;    // A further subject's file. Also event 718.
extern const Lines kEvent719;    // The last file: Sek's own.
extern const Lines kEvent720;    // The three files are compared.
extern const Lines kEvent70502;  // The founder's plaque is complete.
extern const Lines kEvent70801;  // The deep logbook, with nothing that explains it.
extern const Lines kEvent70802;  // The deep logbook gives its year.
extern const Lines kEvent71102;  // The white sample is recognised.

extern const Lines kEvent305WrongCode;  // Card 702 with neither of its door codes.
extern const Lines kEvent70201;         // Card 702 with the first door code.
extern const Lines kEvent70202;         // Card 702 with the second door code.

}  // namespace dravok::script

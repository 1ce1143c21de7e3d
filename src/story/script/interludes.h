#pragma once

#include "story/script/lines.h"

// The narration between the stretches of play, by interlude id; 101 to 110 are in endings.h.
// A line may hold line breaks.
namespace dravok::script {

extern const Lines kInterlude1;    // Before chapter 1. Its third line lights a cigarette.
extern const Lines kInterlude2;    // Before chapter 2. Its sixth line lights a cigarette.
extern const Lines kInterlude3;    // Before chapter 3.
extern const Lines kInterlude301;  // Entering C338.
extern const Lines kInterlude4;    // Before chapter 4.
extern const Lines kInterlude5;    // After chapter 4, before report 3.
extern const Lines kInterlude6;    // After chapter 5.
extern const Lines kInterlude7;    // After chapter 6.
extern const Lines kInterlude8;    // Before chapter 7.
extern const Lines kInterlude9;    // After the last file of chapter 7.
extern const Lines kInterlude10;   // Before the stone of chapter 7.
extern const Lines kInterlude11;   // Before chapter 8.
extern const Lines kInterlude12;   // Climbing to the lamp room.
extern const Lines kInterlude13;   // Before the white stone of chapter 8.
extern const Lines kInterlude14;   // Between the two stages of the final choice.
extern const Lines kInterlude15;   // Before report 5.

}  // namespace dravok::script

#pragma once

#include <map>
#include <string>

#include "story/script/lines.h"

// The dialogue cut-scenes, by id (there is no dialogue 5). Lines at even indexes belong to the You side and lines at
// odd indexes to the My side; '@' separates the parts of a line.
namespace dravok::script {

extern const std::string kPartnerName;         // The You side's default name.
extern const std::string kDetectiveName;       // The My side's default name, and the You side of dialogue 7.
extern const std::string kUnknownSpeakerName;  // The My side of dialogue 7.

extern const Lines kDialogue1;  // After the opening.
extern const Lines kDialogue2;  // After the stone of chapter 1.
extern const Lines kDialogue3;  // Opens chapter 3.
extern const Lines kDialogue4;  // Opens chapter 4.
extern const Lines kDialogue6;  // Opens chapter 6.
extern const Lines kDialogue7;  // Opens chapter 7, or leads to ending 8.
extern const Lines kDialogue8;  // Before the stone of chapter 7.
extern const Lines kDialogue9;  // Opens chapter 8.

// The weather over a dialogue's city. It rains in every memory but the morning of Sek's retirement.
enum class Sky { kRain, kSun };
extern const std::map<int, Sky> kDialogueSkies;

}  // namespace dravok::script

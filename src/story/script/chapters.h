#pragma once

#include <map>
#include <string>

#include "story/script/lines.h"

// The chapters' names, and the monologues that carry the story across a chapter's border.
namespace dravok::script {

// By chapter, 1 to 8. The chapter cards of 1, 2, 3, 4, 6 and 8 show them, and the timeline shows all.
extern const std::map<int, std::string> kChapterTitles;

extern const Lines kChapter3ClockRuns;     // While the clock runs to 4:32. Short enough for 16 s at 0.1 s a character.
extern const Lines kChapter3BoardEmptied;  // After the clock has gone, before the stone comes.
extern const Lines kChapter5Opening;       // When the eleven fragments have darkened.
extern const Lines kChapter5Complete;      // When the last fragment has gone into the stone.
extern const Lines kReport1Sequel;         // At the white stone, after report 1.
extern const Lines kReport2Sequel;         // At the white stone, after report 2.

}  // namespace dravok::script

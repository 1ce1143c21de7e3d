#pragma once

#include <string>

#include "story/script/lines.h"

// What the drive and the note hold once unlocked, and what Sek makes of it.
namespace dravok::script {

extern const std::string kDriveShallowText;  // The admission report: 8 rows.
extern const std::string kDriveDeepText;     // The three disappearances: 5 rows.
extern const std::string kNoteText;          // The researcher's note: 13 rows.

extern const Lines kDriveShallowSurvey;  // After the admission report.
extern const Lines kDriveDeepSurvey;     // After the disappearances.
extern const Lines kNoteSurvey;          // After the note, without label 307.
extern const Lines kNoteSurveyWithData;  // After the note, with label 307 linked.

}  // namespace dravok::script

#pragma once

#include <string>

#include "story/script/lines.h"

// The two stages of the decision at the stone.
namespace dravok::script {

// Stage 1.
extern const std::string kFinalQuestion;
extern const std::string kFinalYes;
extern const std::string kFinalNo;
extern const std::string kFinalWarning;  // Shown after the first no.
extern const std::string kFinalGiveUp;   // The no button's label after the first no.

// Stage 2.
extern const Lines kFinalLines;        // Revealed one after another: 4 lines.
extern const Lines kFinalYesLabels;    // One for each yes button: 3 labels.
extern const std::string kFinalLetGo;  // The surrender button, which comes last.

}  // namespace dravok::script

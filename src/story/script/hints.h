#pragma once

#include <map>
#include <string>

#include "story/script/lines.h"

// The hint screen's texts.
namespace dravok::script {

// By story step, 201 to 801. The line at the player's step, counted from 1, is the one to do next.
extern const std::map<int, Lines> kHints;

// By story step: the code itself, for 203 and 301.
extern const std::map<int, std::string> kFullAnswers;

}  // namespace dravok::script

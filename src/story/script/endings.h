#pragma once

#include <map>
#include <string>

#include "story/script/lines.h"

// The ten endings: their titles, and the interludes that tell them.
namespace dravok::script {

// By ending number, 1 to 10.
extern const std::map<int, std::string> kEndingTitles;

extern const Lines kInterlude101;  // Ending 5.
extern const Lines kInterlude102;  // Ending 6.
extern const Lines kInterlude103;  // Ending 7.
extern const Lines kInterlude104;  // Ending 8.
extern const Lines kInterlude105;  // Ending 9.
extern const Lines kInterlude106;  // Ending 10.
extern const Lines kInterlude107;  // Ending 1.
extern const Lines kInterlude108;  // Ending 2.
extern const Lines kInterlude109;  // Ending 3.
extern const Lines kInterlude110;  // Ending 4.

}  // namespace dravok::script

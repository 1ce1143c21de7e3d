#pragma once

#include <string>

// The first words of a new game.
namespace dravok::script {

extern const std::string kOpeningCall;  // The partner's call: two lines with an empty line between.
extern const std::string kOpeningRain;
extern const std::string kIntroCardWarning;  // The four lines of the intro card.

}  // namespace dravok::script

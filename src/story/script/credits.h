#pragma once

#include <string>

// The roll between an ending and its title.
namespace dravok::script {

extern const std::string kCredits;  // Up to eight short rows, centred.

}  // namespace dravok::script

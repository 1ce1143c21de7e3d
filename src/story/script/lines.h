#pragma once

#include <string>
#include <vector>

namespace dravok::script {

// A monologue, a narration or a page, in the order in which it is shown.
using Lines = std::vector<std::string>;

}  // namespace dravok::script

#pragma once

#include <array>
#include <string>

// The wording of the subway map. The stations' names are the titles of labels 408 to 421.
namespace dravok::script {

extern const std::string kSubwayTitle;
extern const std::array<std::string, 5> kSubwayLineNames;  // By line - 1.
extern const std::string kSubwayFootnote;                  // The small print at the map's foot.

}  // namespace dravok::script

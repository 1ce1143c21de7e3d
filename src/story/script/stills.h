#pragma once

#include <array>
#include <map>
#include <string>

// The wording of the lift's surveillance recording.
namespace dravok::script {

// Something in the picture that the player can tap.
struct StillMarker {
  std::string name;
  std::array<std::string, 3> tips;  // By time index.
};

extern const std::array<std::string, 3> kStillTimes;    // By time index.
extern const std::map<int, StillMarker> kStillMarkers;  // By marker id: 1 the bag, 2 the man, 3 the shadow.
extern const std::string kStillCameraCaption;           // Burnt into a corner of the picture.
extern const std::string kStillNoInputMessage;          // The message line under the error of a loose chip.

}  // namespace dravok::script

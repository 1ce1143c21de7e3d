#pragma once

#include <vector>

#include "engine/core/node.h"

namespace dravok {

class VideoItem;
class VideoItemUI;

// The markers of the recording on show, which hang under its node.
class VideoManager : public Component {
 public:
  // Only the lift's recording has markers.
  static constexpr int kLiftRecording = 205;
  static constexpr int kPlatformRecording = 405;

  Handle<VideoItemUI> videoItemUI;

  void Init(int id);
  void OnTimeChange(int index);
  void OnRecycle();

 private:
  void CreateVideoItemData(int id, const std::vector<Vec2>& posarray);
  void OnFireshOpen(int index);

  std::vector<Handle<VideoItem>> videodic;
  int ID = 0;
};

}  // namespace dravok

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

class VideoItemUI;

struct VideoItemData {
  std::string name;
  Handle<VideoItemUI> videoitemui;
  // By time index.
  std::array<std::string, 3> tips;
};

// Something in a surveillance still that moves or vanishes with the time, and has a tip for each time.
class VideoItem : public Component {
 public:
  // The position of a marker that is not in the picture.
  static constexpr Vec2 kAbsent{-1000, -1000};

  Handle<Text> nametext;
  Handle<Image> signimg;
  // For `signimg`, by marker id less one.
  std::vector<Sprite> figures;
  int ID = 0;
  Handle<CanvasGroup> canvasgroup;
  Handle<Button> Btn;

  void Init(int id) { ID = id; }
  // `pos` is by time index.
  void InitData(const std::vector<Vec2>& pos, const VideoItemData& data);
  void ClickEvent();
  void DoVideo(int index);
  void Open();
  void Disappear() { tween::Fade(canvasgroup, 0, 0.5f); }

 private:
  void Created() override;

  std::vector<Vec2> videopos;
  VideoItemData itemdata;
  int curentpage = 1;
};

}  // namespace dravok

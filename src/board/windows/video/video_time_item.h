#pragma once

#include <array>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace dravok {

class VideoManager;

// The time bar of a recording: three moments to choose from. It opens on the middle one.
class VideoTimeItem : public Component {
 public:
  std::array<Handle<Text>, 3> texts;
  std::array<Handle<Button>, 3> btns;
  // Stands over the chosen time.
  Handle<Node> signImg;
  Handle<Node> progressrt;
  Handle<Text> totaltext;
  Handle<VideoManager> videomanager;

  void SetTimeText(const std::array<std::string, 3>& times);
  void OnClickBtn(int index);
  void DoProgresss(int index) { Show(index, 0.2f); }
  void DoProgresssNoAm(int index) { Show(index, 0); }
  void OnRecycle() { DoProgresssNoAm(1); }

 private:
  void Created() override;
  void Show(int index, float seconds);
};

}  // namespace dravok

#pragma once

#include <array>
#include <string>

#include "board/windows/side_list_window.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

class VideoManager;
class VideoTimeItem;

struct VideoErrorItem {
  Handle<Text> TitleText;
  Handle<Text> MessText;
  Handle<CanvasGroup> canvasGroup;
};

// Names the card that the chip sits in.
struct VideSignState {
  Handle<Text> MainText;
  Handle<Image> SignImg;
};

struct VideoLoadingItem {
  Handle<Node> ProgressRt;
  Handle<CanvasGroup> canvasGroup;

  void Recycle() const;
};

// The window of the video chip: the recording of the card that it sits in, as a still with three times to choose from.
// What the player sees there for the first time becomes a label.
class VideoItemUI : public SideListWindow {
 public:
  enum class VideoErrorType { Null, Destroy };

  Handle<VideoManager> videomanager;
  Handle<VideoTimeItem> videotimeitem;
  VideoErrorItem videoErrorItem;
  VideSignState videosignstate;
  VideoLoadingItem videoloaditem;
  // Of the state's sign: without a card, with one.
  std::array<Color, 2> colors;
  // The stills area, and in it the picture of each recording.
  Handle<CanvasGroup> gamecavasgroup;
  Handle<Node> LiftStill;
  Handle<Node> PlatformStill;
  Handle<CanvasGroup> videotipCanvas;
  Handle<Text> videotipText;

  void InitData(int id, Handle<ClueItem> item) override;

  void OpenVideoTip(int Id, int curentpage, const std::string& content, Vec3 pos);
  void CloseVideTip(Action action);
  void VideItemSignClick(int id, int curentpage);
  // Gives the label once in a playthrough, even if it has been used up since. Returns whether this was the time.
  static bool Reveal(int label);

 private:
  void Created() override;
  void ShowVideoUI();
  void SetError(VideoErrorType type);
  void InitVideState();
  void StartLoading(Action action);
  void Recycle() override;
};

}  // namespace dravok

#include "board/windows/video/video_item.h"
#include "board/windows/video/video_item_ui.h"
#include "board/windows/video/video_manager.h"
#include "board/windows/video/video_time_item.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzles/puzzles.h"
#include "story/script/stills.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kStillSize{1200, 640};
constexpr float kTimeStep = 300;

void AddTimeBar(VideoItemUI& window, Node& frame) {
  auto& bar = AddBox(frame, "Times", At(anchor::kBottom, {0, 16}, {kStillSize.x, 140})).Add<VideoTimeItem>();
  bar.videomanager = window.videomanager;
  // The bar's widths are a third of what it shows.
  Node& track = AddShape(bar.node(), "Track", At({0, 31}, {kTimeStep, 5}), theme::kEdge).node().SetScale({3, 1, 1});
  bar.progressrt = AddShape(track, "Progress", At(anchor::kLeft, {0, 0}, {150, 5}), theme::kAccent).node();
  for (int i = 0; i < 3; ++i) {
    bar.btns[i] = AddTapArea(bar.node(), "Time" + std::to_string(i + 1), At({kTimeStep * (i - 1), 0}, {260, 140}));
    AddShape(bar.btns[i]->node(), "Stop", At({0, 31}, {16, 16}), theme::kDim, 8);
    bar.texts[i] = AddText(bar.btns[i]->node(), "Time", At({0, -22}, {260, 100}), theme::kStrong.Sized(62));
  }
  bar.signImg = AddShape(bar.node(), "Sign", At({0, 31}, {30, 30}), theme::kAccent, 15).node();
  bar.totaltext =
      AddText(bar.node(), "Total", At(anchor::kRight, {0, -22}, {190, 40}), theme::kCaption, "", anchor::kRight);
  window.videotimeitem = bar;
}

void AddTip(VideoItemUI& window, Node& plane) {
  window.videotipCanvas = AddBox(plane, "Tip", At({0, 0}, {0, 0})).SetActive(false).Add<CanvasGroup>(0.f);
  Node& box =
      AddShape(window.videotipCanvas->node(), "Box", At(anchor::kTop, {30, -62}, {0, 0}), theme::kPaper, theme::kRadius)
          .node();
  window.videotipText = AddText(box, "Text", Whole(), theme::kBody.In(theme::kInk).Sized(28));
  auto& fit = box.Add<FitToText>(window.videotipText);
  fit.fit_width = true;
  fit.margin = {44, 24};
}

void AddStills(VideoItemUI& window, Node& monitor) {
  Node& stills = AddBox(monitor, "Stills", Whole());
  window.gamecavasgroup = stills.Add<CanvasGroup>(0.f);
  window.LiftStill = AddPicture(stills, "Lift", Whole(), "Pictures/puzzles/lift").node();
  window.PlatformStill = AddPicture(stills, "Platform", Whole(), "Pictures/puzzles/platform").node();
  AddText(*window.LiftStill, "Camera", At(anchor::kBottomLeft, {28, 18}, {500, 40}), theme::kCaption.In(theme::kPaper),
          script::kStillCameraCaption, anchor::kLeft);

  // The markers and their tip stand on planes of one origin, right of the picture's middle. A figure that comes into
  // the recording moves in from beyond its edge, which hides it until then; the tip may stand out over the edge.
  Node& picture = AddBox(stills, "Picture", Whole()).SetMask(true);
  const Vec2 origin(110, -50);
  Node& plane = AddBox(picture, "Plane", At(origin, {0, 0}));
  window.videomanager = AddBox(plane, "Markers", Whole()).Add<VideoManager>();
  window.videomanager->videoItemUI = window;
  AddTip(window, AddBox(stills, "TipPlane", At(origin, {0, 0})));
}

void AddNotices(VideoItemUI& window, Node& monitor) {
  VideoErrorItem& error = window.videoErrorItem;
  error.canvasGroup = AddOverlay(monitor, "Error");
  error.TitleText = AddText(error.canvasGroup->node(), "Title", At({0, 30}, {800, 90}), theme::kHeading.Sized(56));
  error.MessText = AddText(error.canvasGroup->node(), "Message", At({0, -60}, {1000, 50}), theme::kBody.In(theme::kDim),
                           script::kStillNoInputMessage);

  VideoLoadingItem& loading = window.videoloaditem;
  loading.canvasGroup = AddOverlay(monitor, "Loading");
  AddText(loading.canvasGroup->node(), "Caption", At({0, 36}, {300, 44}), theme::kCaption.Sized(28), "loading...");
  Node& track = AddShape(loading.canvasGroup->node(), "Track", At({0, 0}, {250, 6}), theme::kEdge).node();
  loading.ProgressRt = AddShape(track, "Progress", At(anchor::kLeft, {0, 0}, {0, 6}), theme::kAccent).node();
}

}  // namespace

ItemUIBase& BuildVideoWindow(Node& layer) {
  auto& window = AddWindow(layer, "VideoWindow").Add<VideoItemUI>();
  Node& frame = BuildWindowFrame(window, "flash", "视频监控", {1320, 930});
  // The window lists no labels, but lays out its side list when one changes like the other windows.
  window.SideParent = AddBox(frame, "SideLabels", At({0, 0}, {0, 0}));
  window.colors = {theme::kThread, theme::kFound};
  window.videosignstate = {
      AddText(frame, "Source", At(anchor::kTopRight, {-170, -32}, {400, 48}), theme::kBody, "", anchor::kRight),
      AddShape(frame, "Lamp", At(anchor::kTopRight, {-136, -48}, {16, 16}), theme::kThread, 8)};

  Node& monitor = AddPanel(frame, "Monitor", At(anchor::kTop, {0, -kWindowHeader - 20}, kStillSize), kBlack).node();
  // Not a mask: the tip of the lowest marker reaches past the edge.
  AddStills(window, monitor);
  AddNotices(window, monitor);
  AddTimeBar(window, frame);
  return window;
}

void BuildVideoMarker(Node& node) {
  auto& marker = node.SetSize({104, 170}).Add<VideoItem>();
  marker.canvasgroup = node.Add<CanvasGroup>();
  marker.figures = {{"Pictures/puzzles/bag"}, {"Pictures/puzzles/man"}, {"Pictures/puzzles/shadow"}};
  marker.signimg = AddShape(node, "Figure", Whole(), kWhite);
  marker.Btn = AddTapArea(node, "Marker", Whole());
  AddShape(marker.Btn->node(), "Outline", Whole(), theme::kFound).SetOutline(2);
  Node& tab = AddShape(marker.Btn->node(), "Tab", At(anchor::kTop, {0, 34}, {104, 34}), theme::kFound).node();
  marker.nametext = AddText(tab, "Name", Whole(), theme::kBadge.Sized(24));
}

}  // namespace dravok

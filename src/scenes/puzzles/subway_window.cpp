/*
 * Draws a subway map in two layers: the whole net in dim colours, then each line again in full
 * colour on a canvas group of its own. A line's button and its route share the same index into
 * kSubwayStations, kLineColors and the names, so these must stay in step. SubwayMap sits on the
 * map's sheet and holds the lines, and the window refers to it.
 */
#include <cmath>

#include "board/windows/subway/subway_map.h"
#include "board/windows/subway/subway_ui.h"
#include "framework/config/config_manager.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzles/puzzles.h"
#include "story/script/subway.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kMapSize{1200, 720};

// Places count from the centre of the map, so with kMapSize they range from -600 to 600 across and
// from -360 to 360 up.
struct Station {
  Vec2 place;
  // Of its name.
  Vec2 offset;
};

// By label id. The sea lies along the right edge.
const std::map<int, Station> kStations{
    {412, {{-500, 280}, {0, 46}}},   {411, {{-500, 40}, {80, 0}}},  {408, {{-500, -240}, {0, -48}}},
    {414, {{-280, 280}, {0, 46}}},   {415, {{100, 280}, {0, 46}}},  {416, {{400, 60}, {-85, 0}}},
    {417, {{-280, -60}, {-20, 48}}}, {413, {{-40, 60}, {0, 48}}},   {419, {{160, 150}, {10, -50}}},
    {409, {{-190, -240}, {0, -48}}}, {410, {{20, -240}, {0, -48}}}, {420, {{170, -240}, {20, -48}}},
    {421, {{350, -120}, {-85, 0}}},
};

// Indexed by line, so a line added to kSubwayStations needs a colour here too.
constexpr Color kLineColors[] = {theme::kThread, Color::Hex(0x5B9BD5), theme::kAccent, theme::kFound,
                                 Color::Hex(0xB085D0)};

// Lays one bar between each pair of neighbouring stations, centred halfway and turned along the
// way. From 412 to 411 the way is (0, -240): the bar is 240 long, centred at (-500, 160) and
// turned by -90 degrees. A line with fewer than two stations gets no bar.
void AddTrack(Node& parent, int line, Color color) {
  const auto& stations = kSubwayStations[line];
  for (std::size_t i = 1; i < stations.size(); ++i) {
    const Vec2 from = kStations.at(stations[i - 1]).place;
    const Vec2 way = kStations.at(stations[i]).place - from;
    Node& piece = AddShape(parent, "Track", At(from + way * 0.5f, {Length(way), 12}), color, 6).node();
    piece.SetRotation(std::atan2(way.y, way.x) * kDegreesPerRadian);
  }
}

// The id needs both a place in kStations and a label config, and the configs must be loaded before
// the window is built.
void AddStation(Node& parent, int id, Color ring, Color name) {
  const Station& station = kStations.at(id);
  AddShape(parent, "Stop", At(station.place, {32, 32}), theme::kInk, 16).SetBorder(7, ring);
  AddText(parent, "Name", At(station.place + station.offset, {160, 44}), theme::kBody.In(name),
          ConfigManager::GetConfigByID<LabelItemCfg>(id)->Title);
}

// The whole net in dim colours, so that it can be read before a line is lit.
void AddNet(Node& sheet) {
  for (int line = 0; line < std::ssize(kSubwayStations); ++line)
    AddTrack(sheet, line, kLineColors[line].WithAlpha(0.25f));
  // Goes through the stations, not the lines, so a stop shared by several lines is drawn once. The
  // stops follow the tracks in order to cover their ends.
  for (const auto& entry : kStations) AddStation(sheet, entry.first, theme::kPencil, theme::kDim);
}

// The route spans the whole sheet, so its stations use the same coordinates as the dim net beneath
// it.
LineSignItem AddLine(Node& frame, Node& sheet, int line) {
  LineSignItem sign;
  Node& route = AddBox(sheet, "Route", Whole());
  AddTrack(route, line, kLineColors[line]);
  for (const int id : kSubwayStations[line]) AddStation(route, id, theme::kPaper, theme::kPaper);

  // Buttons are 92 high and 112 apart, which leaves 20 between them.
  const Spot spot = At(anchor::kTopLeft, {48, -kWindowHeader - 30 - 112.f * line}, {250, 92});
  sign.Btn = AddButton(frame, "Line" + std::to_string(line + 1), spot, script::kSubwayLineNames[line]);
  sign.text = CaptionOf(*sign.Btn);
  sign.BackImg = sign.Btn->node().Get<Image>();
  AddShape(sign.Btn->node(), "Colour", At(anchor::kLeft, {18, 0}, {14, 56}), kLineColors[line], 4);
  Node& glow = AddShape(sign.Btn->node(), "Lit", Whole(), kLineColors[line], theme::kRadius).SetOutline(5).node();
  // The route on the map and the glow on the button start at the same unlit alpha, so that a line
  // can be lit in both places together.
  sign.groups = {route.Add<CanvasGroup>(SubwayMap::kUnlit), glow.Add<CanvasGroup>(SubwayMap::kUnlit)};
  return sign;
}

}  // namespace

ItemUIBase& BuildSubwayWindow(Node& layer) {
  // It exists before a saved game is restored, which then hands it the route labels.
  auto& window = AddWindow(layer, "SubwayWindow").CreateWhileHidden().Add<SubwayUI>();
  Node& frame = BuildWindowFrame(window, "file", script::kSubwayTitle, {1580, 940});
  Node& sheet =
      AddPicture(frame, "Map", At(anchor::kTopRight, {-48, -kWindowHeader - 30}, kMapSize), "Pictures/puzzles/city")
          .node();
  // Must come before the lines are added, or the dim net would cover the lit routes.
  AddNet(sheet);
  AddText(frame, "Footnote", At(anchor::kBottomRight, {-48, 18}, {kMapSize.x, 48}), theme::kCaption.Sized(28),
          script::kSubwayFootnote, anchor::kLeft);

  auto& map = sheet.Add<SubwayMap>();
  map.colors = {theme::kPaper, theme::kPanel};
  for (int line = 0; line < std::ssize(kSubwayStations); ++line) map.LineSigns.push_back(AddLine(frame, sheet, line));
  window.subwaymap = map;
  return window;
}

}  // namespace dravok

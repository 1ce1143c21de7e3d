#pragma once

#include <array>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

// The labels of each line's stations, in the order in which the route labels take them.
inline constexpr std::array<std::array<int, 3>, 5> kSubwayStations{
    {{412, 411, 408}, {414, 415, 416}, {417, 413, 419}, {417, 409, 410}, {420, 421, 416}}};

// A line's sign, with all of the map that lights up with it.
struct LineSignItem {
  Handle<Button> Btn;
  Handle<Image> BackImg;
  Handle<Text> text;
  // The sign, the track and the stations.
  std::vector<Handle<CanvasGroup>> groups;
};

// The map of five lines, one of which is lit.
class SubwayMap : public Component {
 public:
  static constexpr float kUnlit = 0.1f;

  std::vector<LineSignItem> LineSigns;
  // A lit sign's back and its text; an unlit one has them the other way round.
  std::array<Color, 2> colors;

  // Lines count from 1.
  void OpenSubwayLine(int index) {
    if (index == lastline) return;
    if (lastline != 0) Light(LineSigns.at(lastline - 1), false);
    Light(LineSigns.at(index - 1), true);
    lastline = index;
  }

 private:
  void Light(const LineSignItem& line, bool lit) {
    for (const Handle<CanvasGroup>& group : line.groups) {
      tween::Kill(group.Get());
      tween::Fade(group, lit ? 1 : kUnlit, lit ? 0.3f : 0.5f);
    }
    line.BackImg->SetColor(colors[lit ? 0 : 1]);
    line.text->SetColor(colors[lit ? 1 : 0]);
  }

  int lastline = 0;
};

}  // namespace dravok

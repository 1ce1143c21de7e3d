#pragma once

#include <array>
#include <string>

#include "engine/core/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

// One box of a DissBox. It sways while it rests.
class BoxItem : public Component {
 public:
  Handle<Image> BackImg;
  // Shown only while the box is forward.
  Handle<Text> ConText;
  Handle<Text> MesText;
  bool swaying = true;
  // Where it is in its sway, in radians.
  float phase = 0;

 private:
  void Tick() override;
};

// A panel of four boxes, each of which can be brought forward with a message and sent back to rest.
class DissBox : public Component {
 public:
  static constexpr std::array<Vec3, 4> boxactivepos{{{-385, 186, 0}, {358, 240, 0}, {-242, -316, 0}, {276, -186, 0}}};

  std::array<Handle<BoxItem>, 4> Boxs;
  // Forward, and at rest.
  std::array<Color, 2> colors;

  void ActiveDissBox(int boxid, const std::string& message);
  // The box keeps its place, its size and its message.
  void RecycleDissBox(int boxid);
  void Randommovement() {}

 private:
  Handle<BoxItem> FindBox(int boxid) const;
};

}  // namespace dravok

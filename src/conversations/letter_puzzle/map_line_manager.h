#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/image.h"
#include "framework/core/single_mono.h"
#include "framework/pools/poolable.h"

namespace dravok {

class MenuUI;

// A page turn, as the map shows it.
class MapLineData : public IPoolable {
 public:
  int FromPage = 0;
  int FromIndex = 0;
  int ToPage = 0;
  int ToIndex = 0;
  int OwnPage = 0;
  Handle<Image> LineImg;
  // The node that the line leads to.
  Handle<Image> OwnItem;

  void OnSpawn() override {}
  void OnRecycle() override { *this = {}; }
};

// Draws the player's way through the letter on the progress map. A step that is taken back stays there, in grey.
class MapLineManager : public SingleMono<MapLineManager> {
 public:
  Handle<Node> MapLineParentTransfrom;
  // Chosen; the line of an undone step; its node.
  std::array<Color, 3> LineColors;
  Handle<MenuUI> menuui;
  std::vector<std::shared_ptr<MapLineData>> maplinedata;

  void Init();
  // A negative `frompage` is the start node.
  void CreatMapLine(int frompage, int fromindex, int topage, int toindex);
  // A line that is not recorded.
  Handle<Image> CreatMapLine(const Node& from, const Node& to);
  Handle<Image> ContainLineObj(int frompage, int fromindex, int topage, int toindex) const;
  static void DrawLine(Node& line, Vec3 A, Vec3 B);
  void HideLine(int page);
};

}  // namespace dravok

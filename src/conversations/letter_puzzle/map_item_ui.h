#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/image.h"

namespace dravok {

// One page's box on the progress map, with a node for each position of the emotion bar.
class MapBoxLayout : public Component {
 public:
  std::vector<Handle<Node>> childs;
  std::vector<Handle<Node>> needchilds;

  void InitTask(int t);
  // Throws beyond the nodes in use.
  Handle<Image> GetNeedChild(int i) const;
};

// The progress map: a start node and a box for each page.
class MapItemUI : public Component {
 public:
  std::vector<Handle<Node>> mapitems;
  std::vector<Handle<MapBoxLayout>> mapBoxLayouts;
  // The first is the start node.
  std::vector<Handle<Node>> startenditems;

  void InitMapItemData(int n);
  // Throws when there is no such node.
  Handle<Image> GetItem(int page, int index) const;
  // A line that is not recorded.
  void CreatMapLine(int frompage, int fromindex, int topage, int toindex) const;
};

}  // namespace dravok

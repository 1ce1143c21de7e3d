#pragma once

#include <array>
#include <vector>

#include "engine/core/node.h"
#include "framework/containers/insertion_map.h"
#include "framework/core/single_mono.h"

namespace dravok {

class ItemUnit;
class Line;

// Makes, lists, selects and deletes the lines of the board, which hang under its node.
class LineUnitManager : public SingleMono<LineUnitManager> {
 public:
  // The selected line, under both its names.
  Handle<Line> NowLine;
  Handle<Line> LastLine;
  // Normal, selected.
  std::array<Color, 2> colors;
  // Every attached line, oldest first.
  std::vector<Handle<Line>> lines;

  // Links two units, unless they are linked already or one has left the board. `action` runs when the line has grown.
  void CreatLineUnit(Handle<ItemUnit> itemA, Handle<ItemUnit> itemB, Action action = nullptr, bool usepool = true);
  void DeletLineUnit(Handle<Line> unit);
  // Links every unit of `data` to `target`.
  void GatherToItem(InsertionMap<int, Handle<ItemUnit>> data, Handle<ItemUnit> target);
  // A connector of the chapter timeline, which links nothing and is not listed.
  void CreatTimeLineUnit(Handle<Node> itemA, Handle<Node> itemB, Action action = nullptr);
  // Takes a line that its ends have let go of off the board.
  void Discard(Handle<Line> line);

  void SetLine(Handle<Line> line);
  void CanelAllLine();
  // Deletes the selected line.
  void DeletLine();
};

}  // namespace dravok

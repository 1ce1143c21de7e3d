/*
 * Records each page turn as a step between two map nodes and draws its line. CreatMapLine first
 * looks for the same step among the records, and colours that line again rather than laying a
 * second one over it. HideLine recolours steps but keeps their records, which is what makes this
 * possible.
 */
#include "conversations/letter_puzzle/map_line_manager.h"

#include "conversations/letter_puzzle/map_item_ui.h"
#include "conversations/letter_puzzle/menu_ui.h"
#include "framework/debug/debug_ex.h"
#include "framework/pools/pool_manager.h"
#include "framework/screens/ui_manager.h"
#include "framework/utils/tool_ex.h"

namespace dravok {

// Must run before the first page turn is drawn, since CreatMapLine goes through menuui.
void MapLineManager::Init() { menuui = UIManager::GetUI<MenuUI>(); }

void MapLineManager::CreatMapLine(int frompage, int fromindex, int topage, int toindex) {
  // A quick player turns the first page before the panel has laid the map out.
  menuui->InitData();
  const MapItemUI& map = *menuui->mapItemUI;
  const Handle<Image> from = frompage < 0 ? map.startenditems.at(0)->Get<Image>() : map.GetItem(frompage, fromindex);
  const Handle<Image> to = map.GetItem(topage, toindex);
  // Done before the search, so that a step taken again after HideLine gets back the colour of its
  // node as well as of its line.
  to->SetColor(LineColors[0]);
  if (const Handle<Image> line = ContainLineObj(frompage, fromindex, topage, toindex))
    return line->SetColor(LineColors[0]);

  MapLineData& step = *maplinedata.emplace_back(PoolManager::Instance()->MapLineDataAction.Spawn());
  step.FromPage = frompage;
  step.FromIndex = fromindex;
  // A step belongs to the page it leads to: HideLine(2) greys the way from page 1 to page 2, not
  // the way onwards from 2.
  step.ToPage = step.OwnPage = topage;
  step.ToIndex = toindex;
  step.LineImg = CreatMapLine(from->node(), to->node());
  step.OwnItem = to;
}

Handle<Image> MapLineManager::CreatMapLine(const Node& from, const Node& to) {
  const Handle<Node> line = PoolManager::Instance()->MapLinePool.Spawn("Item/MapLine");
  line->SetParent(MapLineParentTransfrom);
  DrawLine(*line, from.WorldPosition(), to.WorldPosition());
  return line->Get<Image>();
}

Handle<Image> MapLineManager::ContainLineObj(int frompage, int fromindex, int topage, int toindex) const {
  for (const auto& step : maplinedata) {
    // All four numbers count, as one node can be reached from several positions of the page
    // before.
    if (step->FromPage == frompage && step->FromIndex == fromindex && step->ToPage == topage &&
        step->ToIndex == toindex) {
      return step->LineImg;
    }
  }
  return nullptr;
}

void MapLineManager::DrawLine(Node& line, Vec3 A, Vec3 B) {
  const float distance = Length(A - B);
  DebugEX::Log("两者之间的距离是", distance);
  // The line sits at B, the node it leads to, and its length is a fixed share of the distance: 300
  // gives 150 - 20 = 130.
  line.SetRotation(ToolEx::PointToAngle(Vec2(B), Vec2(A)))
      .SetSize({distance * 0.5f - distance / 15, 50})
      .SetWorldPosition(B);
}

void MapLineManager::HideLine(int page) {
  for (const auto& step : maplinedata) {
    if (step->OwnPage != page) continue;
    step->LineImg->SetColor(LineColors[1]);
    step->OwnItem->SetColor(LineColors[2]);
  }
}

}  // namespace dravok

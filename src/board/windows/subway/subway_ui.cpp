#include "board/windows/subway/subway_ui.h"

#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "board/windows/subway/subway_map.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

// The story may have used a route label up, and the pool may have made another label of it since.
bool NamesAStation(const Handle<LabelItem>& label) {
  // The bounds are the lowest and highest ids in kSubwayStations, so a label that has become
  // something else is left alone.
  return label && !label->Leaving() && label->ComingID() >= 408 && label->ComingID() <= 421;
}

}  // namespace

void SubwayUI::Created() {
  ItemUIBase::Created();
  GameManager::Instance()->m_way_itemunits.clear();
  for (int i = 0; i < std::ssize(subwaymap->LineSigns); ++i) {
    subwaymap->LineSigns[i].Btn->on_click.Add(this, [this, i] { LineBtnClick(i); });
  }
}

void SubwayUI::OpenSubwayLine(int index) {
  subwaymap->OpenSubwayLine(index);
  if (index >= 1 && index <= std::ssize(kSubwayStations)) RefreshLabelItem(kSubwayStations[index - 1]);
}

void SubwayUI::RefreshLabelItem(const std::array<int, 3>& ids) {
  auto& route = GameManager::Instance()->m_way_itemunits;
  // Read before the resize, after which the list is no longer empty.
  const bool first = route.empty();
  route.resize(ids.size());
  if (!first) closerefreshcatch = ids;
  for (int place = 0; first && place < std::ssize(ids); ++place) CreateRouteLabel(place, ids[place]);
}

// The stations line up under the map, where the player may have left other units.
void SubwayUI::CreateRouteLabel(int place, int id) {
  // Places 0, 1 and 2 give offsets of -200, 0 and 200, which centres the row on the card.
  const Vec3 position = m_clueitem->node().LocalPosition() + Vec3(-200 + 200 * place, -170, 0);
  const Handle<LabelItem> label = UnitItemManager::Instance()->GiveLabelNear(id, position);
  GameManager::Instance()->m_way_itemunits.at(place) = label;
  if (label) LineUnitManager::Instance()->CreatLineUnit(m_clueitem, label);
}

void SubwayUI::OnClose() {
  const auto& route = GameManager::Instance()->m_way_itemunits;
  for (int place = 0; closerefreshcatch && place < std::ssize(route); ++place) {
    const int id = closerefreshcatch->at(place);
    const auto label = route[place].As<LabelItem>();
    // A skipped label keeps its slot, so the others still get the station at their own place.
    if (!NamesAStation(label)) continue;
    UnitItemManager::Instance()->RefreshLabelItem(label->ID, id);
    LineUnitManager::Instance()->CreatLineUnit(label, m_clueitem);
  }
}

}  // namespace dravok

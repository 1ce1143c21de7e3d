#include "conversations/letter_puzzle/map_item_ui.h"

#include "conversations/letter_puzzle/letter_manager.h"
#include "conversations/letter_puzzle/map_line_manager.h"
#include "conversations/letter_puzzle/middle_run.h"
#include "engine/widgets/layout.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

void MapBoxLayout::InitTask(int t) { needchilds = ShowMiddleRun(childs, t); }

Handle<Image> MapBoxLayout::GetNeedChild(int i) const {
  return i >= 0 && i < std::ssize(needchilds) ? needchilds[i]->Get<Image>() : nullptr;
}

void MapItemUI::InitMapItemData(int n) {
  const LetterManager& letters = *LetterManager::Instance();
  mapBoxLayouts.clear();
  for (int page = 0; page < std::ssize(mapitems); ++page) {
    mapitems[page]->SetActive(page < n);
    if (page >= n) continue;
    mapBoxLayouts.push_back(mapitems[page]->Get<MapBoxLayout>());
    mapBoxLayouts.back()->InitTask(letters.GetTaskNodeNum(letters.lettercfgs.at(page).ID) + 1);
  }
  RebuildLayout(node());
}

Handle<Image> MapItemUI::GetItem(int page, int index) const {
  const Handle<Image> item =
      page >= 0 && page < std::ssize(mapBoxLayouts) ? mapBoxLayouts[page]->GetNeedChild(index) : nullptr;
  if (!item) DebugEX::LogError("the map has no node", page, index);
  return item;
}

void MapItemUI::CreatMapLine(int frompage, int fromindex, int topage, int toindex) const {
  const Handle<Image> from = GetItem(frompage, fromindex), to = GetItem(topage, toindex);
  if (from && to) MapLineManager::Instance()->CreatMapLine(from->node(), to->node());
}

}  // namespace dravok

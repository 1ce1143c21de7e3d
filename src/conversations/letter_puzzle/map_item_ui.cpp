/*
 * Sizes the progress map to the letter and finds its nodes by page and position. InitMapItemData
 * has to run before GetItem, which looks into the boxes that it collects.
 */
#include "conversations/letter_puzzle/map_item_ui.h"

#include "conversations/letter_puzzle/letter_manager.h"
#include "conversations/letter_puzzle/map_line_manager.h"
#include "conversations/letter_puzzle/middle_run.h"
#include "engine/widgets/layout.h"

namespace dravok {

// Of seven nodes, a run of three starts at 7 / 2 - 3 / 2 = 2 and takes 2, 3 and 4.
void MapBoxLayout::InitTask(int t) { needchilds = ShowMiddleRun(childs, t); }

Handle<Image> MapBoxLayout::GetNeedChild(int i) const { return needchilds.at(i)->Get<Image>(); }

void MapItemUI::InitMapItemData(int n) {
  const LetterManager& letters = *LetterManager::Instance();
  mapBoxLayouts.clear();
  for (int page = 0; page < std::ssize(mapitems); ++page) {
    mapitems[page]->SetActive(page < n);
    if (page >= n) continue;
    mapBoxLayouts.push_back(mapitems[page]->Get<MapBoxLayout>());
    // One position more than the task nodes: four of them need five.
    mapBoxLayouts.back()->InitTask(letters.GetTaskNodeNum(letters.lettercfgs.at(page).ID) + 1);
  }
  // Lines are drawn between world positions, so the nodes must be in place before any is asked
  // for.
  RebuildLayout(node());
}

Handle<Image> MapItemUI::GetItem(int page, int index) const { return mapBoxLayouts.at(page)->GetNeedChild(index); }

void MapItemUI::CreatMapLine(int frompage, int fromindex, int topage, int toindex) const {
  MapLineManager::Instance()->CreatMapLine(GetItem(frompage, fromindex)->node(), GetItem(topage, toindex)->node());
}

}  // namespace dravok

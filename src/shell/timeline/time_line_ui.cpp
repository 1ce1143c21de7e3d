/*
 * Fills and wires the story map. Started sets the counts and lights nodes from the archive at
 * once, but leaves the connectors to a delayed CreateMainLine, which joins the chapters and then
 * calls BoundConnect and EndConnect. Connectors pick nodes by fixed positions in the lists,
 * whereas Light looks for a BranchIndex, so reordering a list moves its connectors.
 */
#include "shell/timeline/time_line_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "board/lines/line_unit_manager.h"
#include "engine/time/timed_work.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "shell/timeline/time_ui_label_item.h"

namespace dravok {
namespace {

// Line 2 is two chains of this length, one after the other.
constexpr std::size_t kChainLength = 5;

void Connect(const Handle<TimeUILabelItem>& a, const Handle<TimeUILabelItem>& b) {
  LineUnitManager::Instance()->CreatLineUnit(a, b, nullptr, false);
}

void Chain(std::span<const Handle<TimeUILabelItem>> nodes) {
  // Starting at 1 means that an empty list or a single node makes no connector; five nodes make
  // four.
  for (std::size_t i = 1; i < nodes.size(); ++i) Connect(nodes[i - 1], nodes[i]);
}

}  // namespace

void TimeLineUI::Started() {
  CallAfter(this, 1, [this] { CreateMainLine(); });
  UpdateCompleteData();
  LoadData();
}

TimeLineUI::Nodes* TimeLineUI::ListOf(int main) {
  if (main == GameLineManager::kEndingLine) return &Ends;
  const std::array branches{&Branch_2, &Branch_3, &Branch_4, &Branch_5, &Branch_6, &Branch_7, &Branch_8};
  // Main number 2 is entry 0, Branch_2, and 8 is entry 6, Branch_8. The range test comes first
  // because the index is unchecked.
  return main >= 2 && main <= 8 ? branches[main - 2] : nullptr;
}

void TimeLineUI::UpdateCompleteData() {
  const GameLineManager& lines = *GameLineManager::Instance();
  EventText->SetText(fmt::format("  事件  {}/{}", lines.GetCompleteEventCount(), lines.AllEventCount));
  EndText->SetText(fmt::format("  结局  {}/{}", lines.GetCompleteEndCount(), lines.AllEndCount));
}

void TimeLineUI::LoadData() {
  const std::optional<SaveGameData> root = ArchiveManager::LoadGameArchive();
  // Without an archive or its game data, the nodes keep the lock state they already have.
  if (!root || !root->gameData) return;
  // The chapter at position i has number i + 1. With a MaxPage of 3, positions 0 to 2 are lit and
  // the rest are locked.
  for (int i = 0; i < std::ssize(MainLines); ++i) MainLines[i]->Setlcok(root->gameData->MaxPage < i + 1);
  for (const GameLineData& record : root->gameData->allgameline) Light(record);
}

void TimeLineUI::Light(const GameLineData& record) {
  const Nodes* list = ListOf(record.Main);
  if (!list) return;
  // Searches from the back, so the last of several nodes with the same BranchIndex is lit. No
  // match lights nothing.
  const auto node = std::find_if(list->rbegin(), list->rend(),
                                 [&record](const auto& candidate) { return candidate->BranchIndex == record.Branch; });
  if (node != list->rend()) (*node)->Setlcok(false);
}

void TimeLineUI::CreateMainLine() {
  for (std::size_t i = 1; i < MainLines.size(); ++i) {
    LineUnitManager::Instance()->CreatTimeLineUnit(MainLines[i - 1]->LinePoints[1], MainLines[i]->LinePoints[0],
                                                   nullptr);
  }
  BoundConnect();
  EndConnect();
}

void TimeLineUI::BoundConnect() {
  // Each pair is a position in Branch_2 and one in MainLines: {3, 4} joins the fourth branch node
  // to the fifth chapter. A list that is too short makes at() throw.
  for (const auto& [branch, chapter] : {std::pair{0, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 1}, {7, 2}, {9, 3}}) {
    Connect(Branch_2.at(branch), MainLines.at(chapter));
  }
  // Positions 0 to 4 and 5 to 9 form separate chains, with no link from 4 to 5. The spans are
  // unchecked, but at(9) above has already proved that ten nodes exist.
  Chain(std::span(Branch_2).first(kChainLength));
  Chain(std::span(Branch_2).subspan(kChainLength));
  Connect(Branch_3.at(0), MainLines.at(2));
  Connect(Branch_4.at(0), MainLines.at(3));
  Connect(Branch_4.at(1), MainLines.at(6));
  Chain(Branch_4);
  Connect(Branch_6.at(0), MainLines.at(5));
  Chain(Branch_6);
  Connect(Branch_8.at(0), MainLines.at(7));
  Connect(Branch_8.at(1), MainLines.at(7));
}

void TimeLineUI::EndConnect() {
  Connect(Branch_2.at(4), Ends.at(5));
  Connect(Branch_2.at(9), Ends.at(7));
  Connect(Branch_3.at(0), Ends.at(4));
  Connect(Branch_6.at(1), Ends.at(6));
  Connect(Branch_8.at(0), Ends.at(8));
  Connect(Branch_8.at(1), Ends.at(9));
  // The first four endings all hang from the eighth chapter; the six above hang from branch nodes.
  for (int ending = 0; ending < 4; ++ending) Connect(MainLines.at(7), Ends.at(ending));
}

void TimeLineUI::Recycle() { dragrect->SetLocalPosition(Vec3(0, 0, 0)); }

}  // namespace dravok

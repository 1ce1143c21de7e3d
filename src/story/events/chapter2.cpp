#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/messages/msg_manager.h"
#include "story/events/event_table.h"
#include "story/script/events_chapter2.h"
#include "story/stone/stone_clue_item.h"

namespace dravok::events {
namespace {

void OpenRoleUnlock() { UnitUIManager::Instance()->OpenRoleUnlcokUI(1, {}, {}); }

void ReportProgress() { MsgManager::Instance()->SendMessage(MSGInfo::EVENTPROGRESS, 10, eInfoType::normal); }

void TieLabelsToStone() {
  LineUnitManager::Instance()->GatherToItem(UnitItemManager::Instance()->LabelItemsDic, StoneClueItem::OnBoard());
}

}  // namespace

// The man who vanished from the lift.
Table Chapter2() {
  using namespace script;
  // Either way of reading the deep lift counts for both.
  const Steps trapped_man{EndEvent(),         Gate(),         CreateLabels({203, 234}), Record({2062, 2063}),
                          Do(ReportProgress), CompleteCard(), StoryStep(201, 3)};
  // The decoded recording (label 216) becomes a chip that can be dropped on other cards.
  const Steps recording{
      EndEvent(),       Gate(), RemoveLabels({216}), CreateChip(1, "视频监控"), Record(), Say(kChipInstruction),
      StoryStep(202, 1)};
  return {
      {201, kEvent201, {EndEvent(), IfNew({CreateLabels({202}), StoryStep(201, 2)}), Record()}},
      {202, kEvent202, {EndEvent(), IfNew({CreateLabels({201})}), Record()}},
      {205, kEvent205, {EndEvent()}},
      {207, kEvent207, {EndEvent()}},
      {2061, kEvent2061, {EndEvent()}},
      {2062, kEvent2062, trapped_man},
      {2063, kEvent2063, trapped_man},
      {20201, kEvent20201, recording},
      {20202, kEvent20201, recording},
      // No record knows the bag: the first turn towards ending 6.
      {20502, kEvent20502, {EndEvent(), WholeBanner("时间线 2-2解锁"), OpenNode(2, 21)}},
      // The lift's timeline in deep memory (card 207) is complete, and its three times (218 to 220) are spent.
      {219,
       kEvent219,
       {Checkpoint(), CloseWindow(), Gate(), RemoveCards({207}), RemoveLabels({218, 219, 220}),
        WholeBanner("时间线 2-2解锁"), OpenNode(2, 20), StoryStep(203, 1), Record(), Do(OpenRoleUnlock)}},
      {21902,
       kEvent219,
       {Checkpoint(), CloseWindow(), Gate(), RemoveCards({207}), RemoveLabels({218, 219, 220}), Do(OpenRoleUnlock),
        Record(), StoryStep(203, 1)},
       {WholeBanner("时间线 2-1解锁")}},
      // Every thread ends at the stone.
      {220,
       kEvent220,
       {Checkpoint(), CloseWindow(), Gate(), RemoveAllCards(), CreateStone(), Do(TieLabelsToStone), Tint(2, 1),
        Record()}},
  };
}

}  // namespace dravok::events

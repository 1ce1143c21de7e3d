/*
 * From `Started` on, listens for progress messages and runs the text from `ProValue` to the
 * percentage in `arg1`. `Leave` puts text and value back to zero for the next use.
 */
#include "board/units/clue_schedule_item.h"

#include "board/registry/unit_item_manager.h"
#include "engine/time/tween.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/utils/tool_ex.h"

namespace dravok {

void ClueScheduleItem::Started() {
  MsgManager::Instance()->AddStandingObserver(MSGInfo::EVENTPROGRESS, {this, &ClueScheduleItem::ShowProgress});
}

void ClueScheduleItem::ShowProgress(const MsgData& data) {
  const int percentage = data.arg1;
  ToolEx::IncreaseAnimProgress(ProValue, percentage, ProgressText,
                               Owned(this, [this, percentage] { ProValue = percentage; }), 1);
  ProgressRt->SetHeight(20);
  tween::Size(ProgressRt, {10, 20}, 0.7f);
}

void ClueScheduleItem::Leave() {
  ProgressText->SetText("0%");
  ProValue = 0;
  // The exchange leaves `kNoSlot` behind, so the card no longer claims the slot it gives back.
  UnitItemManager::Instance()->RemoveAlreadClueBorn(std::exchange(AcquireBorn, kNoSlot));
}

}  // namespace dravok

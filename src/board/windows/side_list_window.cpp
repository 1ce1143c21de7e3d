/*
 * Mirrors a window's labels in a column of pooled side entries. CreateSideWind fills the column, a
 * REFRESHSIDE message changes entries in place, and Recycle returns their nodes to the pool.
 */
#include "board/windows/side_list_window.h"

#include "board/registry/unit_item_manager.h"
#include "board/units/label_item.h"
#include "conversations/side/side_window_item.h"
#include "engine/widgets/layout.h"
#include "framework/config/table_rows.h"
#include "framework/messages/msg_manager.h"
#include "framework/pools/pool_manager.h"

namespace dravok {

void SideListWindow::ObserveSideRefreshes() {
  MsgManager::Instance()->AddStandingObserver(MSGInfo::REFRESHSIDE, {this, &SideListWindow::MsgFreshSide});
}

void SideListWindow::CreateSideWind() {
  for (const Handle<LabelItem>& label : m_labelitems) {
    // The size before the push is the new entry's place, so the first one gets 0.
    const int place = static_cast<int>(sidewinds.size());
    sidewinds.push_back(
        UnitItemManager::Instance()->CreatSideWindLabelItem(SideParent, label->ID, label->content, place, label));
  }
}

void SideListWindow::MsgFreshSide(const MsgData& data) { RefreshSideWind(data.arg1, data.arg2, data.msg1); }

void SideListWindow::RefreshSideWind(int oldid, int newid, const std::string& content) {
  for (const Handle<SideWindowItem>& side : sidewinds) {
    // The loop does not stop at a match: entries that share the old id all change, and an id that
    // is not listed changes none.
    if (side->Id == oldid) side->OnThinkRefresh(newid, content);
  }
  StartSequence(DelayOne());
}

Sequence SideListWindow::DelayOne() {
  co_await NextFrame{};
  RebuildLayout(*SideParent);
}

int SideListWindow::GetThinkIndex(const TaskCfg* task) { return task ? task->Event : 0; }

void SideListWindow::Recycle() {
  // The list is emptied before the nodes go back, so a second call finds nothing to recycle twice.
  for (const Handle<SideWindowItem>& side : std::exchange(sidewinds, {})) {
    PoolManager::Instance()->UISideLabelPool.Recycle(side->node());
  }
}

}  // namespace dravok

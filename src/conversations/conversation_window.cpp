/*
 * Loads a card's conversation data and manages the side labels and the close panel around it.
 * LoadPage fills two lookup maps from the config tables; Record and GetTask read them, so it has
 * to run first. OnClose fades the close panel out and returns the side labels to their pool.
 */
#include "conversations/conversation_window.h"

#include <algorithm>
#include <stdexcept>

#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "conversations/side/side_window_item.h"
#include "framework/config/config_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/math_g.h"

namespace dravok {

void ConversationWindow::Created() {
  ItemUIBase::Created();
  if (AllClose) AllClose->on_click.Add(this, [this] { CloseBtn->on_click.Fire(); });
}

void ConversationWindow::LoadPage(int page) {
  for (const ChatCfg& record : ConfigManager::GetConfigList<ChatCfg>()) {
    // The maps keep the addresses of table rows, not copies, so the tables must stay in place
    // while the window uses them.
    if (record.Page == page) nowchatcfgs[record.ID] = &record;
  }
  for (const ChatTaskCfg& row : ConfigManager::GetConfigList<ChatTaskCfg>()) {
    if (row.ClueID == m_clueitem->ID) nowchattasks[row.Task] = &row;
  }
}

const ChatCfg& ConversationWindow::Record(int id) const {
  if (!nowchatcfgs.contains(id)) throw std::out_of_range("the chat page has no record " + std::to_string(id));
  return *nowchatcfgs.at(id);
}

const ChatTaskCfg* ConversationWindow::GetTask(int labelid) const {
  return nowchattasks.contains(labelid) ? nowchattasks.at(labelid) : nullptr;
}

ItemUIBase::Labels ConversationWindow::GetTaskLabelItem() const {
  const TaskCfg* task = GetTask();
  const std::vector<int> wanted = task ? MathG::ToInt(task->Task) : std::vector<int>{};
  Labels labels = m_labelitems;
  // Without a task the wanted list is empty, so every label is dropped and the result is empty.
  std::erase_if(labels, [&](const Handle<LabelItem>& label) { return std::ranges::count(wanted, label->ID) == 0; });
  return labels;
}

void ConversationWindow::OpenCloseUI() {
  tween::ShowAndFade(closeCanvas, 0.2f);
  if (AllClose) AllClose->node().SetActive(true);
}

void ConversationWindow::CloseCloseUI() {
  tween::FadeAndHide(closeCanvas, 0.2f).OnComplete(this, [this] {
    // The button stays active until the panel has faded out.
    if (AllClose) AllClose->node().SetActive(false);
  });
}

void ConversationWindow::LightAllSides(bool lit) {
  openall = lit;
  for (const Handle<SideWindowItem>& side : sidewinds) side->OpenEnable(lit);
}

void ConversationWindow::OnTurnOver() {
  if (std::exchange(first, false)) OpenAllSide();
  OpenCloseUI();
}

void ConversationWindow::ScrollToBottom(Handle<ScrollArea> area, float seconds) {
  // Position 0 is the bottom of the area.
  tween::Number(area, area->VerticalPosition(), 0, seconds, [area](float position) {
    area->SetVerticalPosition(position);
  }).SetEase(Ease::kInElastic);
}

void ConversationWindow::OnClose() {
  ItemUIBase::OnClose();
  CloseCloseUI();
  Recycle();
  UnitItemManager::Instance()->RecycleChatSideDic();
}

void ConversationWindow::Recycle() {
  // The list is emptied before the labels go back, so a second call finds nothing to recycle
  // twice.
  for (const Handle<SideWindowItem>& side : std::exchange(sidewinds, {})) {
    if (side) PoolManager::Instance()->UISideLabelPool.Recycle(side->node());
  }
}

}  // namespace dravok

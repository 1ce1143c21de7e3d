/*
 * Opens, fills and closes a window with fades and scalings. OnOpen stores the labels and InitData
 * the card, while Close runs OnClose at once and OnRecycle only after the fade of 0.3 s. The flag
 * closing_ marks that gap, so that a second Close is ignored and a reopening catches up on the
 * cleanup.
 */
#include "board/windows/item_ui_base.h"

#include "board/registry/unit_item_manager.h"
#include "board/tasks/task_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "board/windows/unit_ui_manager.h"

namespace dravok {

void ItemUIBase::Created() {
  canvasGroup = node().Get<CanvasGroup>();
  if (!CloseBtn) return;
  CloseBtn->on_click.Add(this, [this] {
    // The two locks hold back only the button; a direct call of Close goes through.
    if (!CannotClose && !eventing) Close();
  });
}

void ItemUIBase::OnOpen(const Labels& data) {
  // Opened again before it had faded out: the end of that fade will never come.
  if (std::exchange(closing_, false)) OnRecycle();
  m_labelitems = data;
  tween::Fade(canvasGroup, 1, 0.3f);
  tween::Kill(&node());
  tween::Scale(node(), 1, 0.3f).OnComplete(this, [this] { OnUIunfold(); });
}

void ItemUIBase::InitData(int id, Handle<ClueItem> item) {
  m_clueitem = item;
  m_id = id;
  if (!firstopenUI) return;
  // Card and id are already stored, so OnFristOpen can use them.
  OnFristOpen();
  firstopenUI = false;
}

void ItemUIBase::Close() {
  if (closing_ || !node().ActiveSelf()) return;
  // Set before OnClose, so that a Close from within it returns at once.
  closing_ = true;
  OnClose();
  UnitUIManager::Instance()->BackGround->SetActive(false);
  tween::FadeAndHide(canvasGroup, 0.3f).OnComplete(this, [this] {
    closing_ = false;
    OnRecycle();
  });
  // A window that is closed while it opens never unfolds.
  tween::Kill(&node());
  tween::Scale(node(), kClosedScale, 0.25f);
  if (m_clueitem) m_clueitem->ChangeNormalState();
  UnitItemManager::Instance()->CanelAllItemUnit();
}

const TaskCfg* ItemUIBase::GetTask() const { return TaskManager::Instance()->GetTask(m_clueitem); }

bool ItemUIBase::ContainLabel(int id) const { return static_cast<bool>(GetLabel(id)); }

Handle<LabelItem> ItemUIBase::GetLabel(int id) const {
  for (const Handle<LabelItem>& label : m_labelitems) {
    if (label && label->ID == id) return label;
  }
  return nullptr;
}

}  // namespace dravok

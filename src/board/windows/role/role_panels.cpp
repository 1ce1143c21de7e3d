/*
 * Animates the panels of the role-unlock window and puts them back to their starting look. The
 * ring fills and then calls back, and the summary gains one pooled sign per call. Both Recycle
 * methods undo what the tweens changed, so the panels can be animated again.
 */
#include "board/windows/role/role_panels.h"

#include "framework/pools/pool_manager.h"
#include "framework/utils/tool_ex.h"

namespace dravok {

void RoleUnlockItemUI::DoProGress(const std::string& name, Action action) {
  Name->SetText(name);
  tween::Fill(ProgressImg, 1, 3);
  tween::Tint(ProgressImg, kWhite, 2.5f);
  const Action full = [this, action] {
    TipText->node().SetActive(true);
    tween::Fade(TipText, 0.4f, 2);
    tween::ShowAndFade(unlockcanvasgroup, 0.5f);
    if (action) action();
  };
  // The count lasts 3, as long as the ring's fill, and `full` hangs on the count alone, so the
  // mark and the action wait for it.
  ToolEx::IncreaseAnimProgress(0, 100, ProgressText, Owned(this, full), 3);
}

void RoleUnlockItemUI::Recycle() {
  TipText->SetAlpha(0);
  TipText->node().SetActive(false);
  ProgressText->SetText("");
  // The tint left the ring white, so its own colour has to be restored along with the fill.
  ProgressImg->SetFill(0).SetColor(reset_color);
  unlockcanvasgroup->SetAlpha(0);
  unlockcanvasgroup->node().SetActive(false);
}

Handle<SumSignItem> SumUpItem::CreateSumUpItem(const std::string& content) const {
  const Handle<SumSignItem> sign = PoolManager::Instance()->ItemPool.Spawn("Item/SumsignItem")->Get<SumSignItem>();
  sign->node().SetParent(SumupTr);
  sign->SignText->SetText(content);
  tween::Fade(sign->m_canvasGroup, 1, 0.5f);
  return sign;
}

void SumUpItem::Recycle() const {
  NameText->SetText("");
  canvasGroup->SetAlpha(0);
  YesCanvasGroup->SetAlpha(0);
  YesCanvasGroup->node().SetActive(false);
}

}  // namespace dravok

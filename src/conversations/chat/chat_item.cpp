/*
 * Takes a pooled bubble from its offer through choice or fade-out to its reset, after which it is
 * transparent, has no click handlers and wears the colours of a said line again.
 */
#include "conversations/chat/chat_item.h"

#include "framework/pools/pool_manager.h"

namespace dravok {

void ChatItem::Close() {
  tween::Fade(canvasGroup, 0, 0.3f).OnComplete(this, [this] { PoolManager::Instance()->ChatItemPool.Recycle(node()); });
}

void ChatItem::Select(Action action) { tween::Fade(ChooseSignImg, 0.5f, 0.3f).OnComplete(this, std::move(action)); }

void ChatItem::Offer(bool offered) {
  Btn->node().SetActive(offered);
  ContentText->SetColor(inks[offered]);
}

void ChatItem::Recycle() {
  canvasGroup->SetAlpha(0);
  if (!Btn) return;
  Btn->on_click.Clear();
  Offer(false);
  ChooseSignImg->SetColor(colors[0]);
}

}  // namespace dravok

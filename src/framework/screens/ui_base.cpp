/*
 * Gives screens their fades, their canvas ordering and a counting number text. Opening and closing
 * share closing_, the running close fade, and whichever comes later cancels it. The frame's
 * interactable flag doubles as the mark of an open screen, which the manager reads when it decides
 * what to show.
 */
#include "framework/screens/ui_base.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/time/clock.h"
#include "framework/screens/ui_manager.h"
#include "framework/utils/game_object_utils.h"
#include "framework/utils/type_name.h"

namespace dravok {
namespace {

constexpr float kFadeSeconds = 0.2f;

void CollectCanvases(Node& node, std::vector<Handle<Node>>& canvases) {
  // Hidden subtrees are left out, so a canvas inside them is not moved along with the screen.
  if (!node.ActiveInHierarchy()) return;
  if (node.CanvasOrder()) canvases.push_back(node);
  for (const Handle<Node>& child : node.Children()) CollectCanvases(*child, canvases);
}

Sequence Count(Handle<Text> text, float value, int target) {
  // The speed is the whole distance per second. From 0 to 100 with frames of 0.1 seconds, each
  // step is 10.
  const float speed = std::abs(target - value);
  while (static_cast<int>(value) != target) {
    const float step = speed * clock::Delta();
    value += std::clamp(target - value, -step, step);
    text->SetText(fmt::format("{:.1f}", value));
    co_await NextFrame{};
  }
  text->SetText(std::to_string(target));
}

}  // namespace

void UIBase::Created() {
  UIManager::Instance()->SetTextFont(node());
  if (CloseBtn) CloseBtn->on_click.Add(this, [this] { Close(); });
}

CanvasGroup& UIBase::frameCanvasGroup() const { return GameObjectUtils::GetOrAddComponent<CanvasGroup>(*Frame()); }

void UIBase::SetSortingOrder(int value) {
  if (!isAwaked) {
    // The screen needs an order of its own before the collection, which then includes its node if
    // that is active.
    if (!node().CanvasOrder()) node().SetCanvasOrder(0);
    CollectCanvases(node(), m_childCanvas);
    isAwaked = true;
  }
  const int old = SortingOrder();
  for (const Handle<Node>& canvas : m_childCanvas) {
    // A child at 5 in a screen at 0 moves to 1205 when the screen goes to 1200. `old` is read
    // before the loop because the screen's own node may be in the list.
    if (canvas && canvas->CanvasOrder()) canvas->SetCanvasOrder(value + *canvas->CanvasOrder() - old);
  }
  node().SetCanvasOrder(value);
}

void UIBase::OnOpen() {
  // Otherwise the end of an earlier close would hide the screen that has just been opened again.
  closing_.Kill();
  CanvasGroup& group = frameCanvasGroup();
  group.SetAlpha(0);
  group.interactable = true;
  tween::Fade(group, 1, kFadeSeconds);
}

void UIBase::Close() {
  closing_.Kill();
  CloseCoroutine();
  CanvasGroup& group = frameCanvasGroup();
  group.SetAlpha(1);
  group.interactable = false;
  closing_ = tween::Fade(group, 0, kFadeSeconds).OnComplete(this, [this] {
    OnClose();
    node().SetActive(false);
  });
}

// By class name, as the manager opens screens: what goes is the screen registered under it, which need not be this one.
void UIBase::Destroy() { UIManager::Instance()->DestroyUI(TypeName(typeid(*this))); }

void UIBase::OnClose() {
  // Emptied before it runs, so an action that leads back here does not run twice.
  if (const Action action = std::exchange(CloseAction, nullptr)) action();
}

void UIBase::TextToValue(Handle<Text> text, int last, int target) { StartSequence(Count(text, last, target)); }

}  // namespace dravok

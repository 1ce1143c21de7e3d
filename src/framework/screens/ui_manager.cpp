/*
 * Creates screens by name, stacks them in layers and decides which are visible. A screen is
 * registered by name in m_typeToInst and by ID in m_idToInst, while its layer lists its ID from
 * bottom to top; these three have to change together. OpenUI moves a screen to the top of its
 * list, and Reorder then derives sorting orders, depths and visibility from the list. Closing only
 * fades and hides a screen, which stays registered for the next open, whereas destroying removes
 * it. Caching takes screens out of all three and sets them aside until RecoverAllUI.
 */
#include "framework/screens/ui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/screen.h"
#include "framework/debug/debug_ex.h"
#include "framework/resources/resource_manager.h"
#include "framework/screens/screen_parts.h"

namespace dravok {
namespace {

bool IsModal(const UIBase& ui) { return ui.UIType == UIType::TypeModel || ui.UIType == UIType::TypeModelStay; }

Node& AddBackdrop(UIBase& ui, const std::string& path, const char* name) {
  Node& backdrop = *ResourceManager::AllocObjectSync(path, ui.node());
  backdrop.name = name;
  backdrop.SendToBack();
  return backdrop;
}

// Runs the close callback at once, without a fade.
void Discard(const Handle<UIBase>& ui) {
  if (!ui) return;
  ui->OnClose();
  ui->node().Destroy();
}

}  // namespace

Sequence UIManager::Init(Handle<Component> host) {
  m_uiRoot = ResourceManager::AllocObjectSync(UI_ROOT, host->node());

  m_camera = m_uiRoot->FindTagged("UICam");
  const Vec2 pixels = screen::PixelSize();
  const float shape = pixels.y / pixels.x;
  // The shape is height over width: 1536 by 2048 pixels gives 1.33 and matches the height, while
  // 1080 by 1920 gives 1.78 and does not.
  matchHeight = shape <= 1.6f;
  matchHeightScale = matchHeight ? std::min(screen::kDesignSize.y / screen::kDesignSize.x / shape, 1.f) : 1;
  LogInfo(fmt::format("当前分辨率{}/{}", pixels.x, pixels.y));
  LogInfo(matchHeight ? "调整为1" : "调整为0");

  for (int i = 0; i < std::ssize(m_listUIStack); ++i) {
    Node& layer = m_uiRoot->AddChild(fmt::format("Layer{}", i)).Stretch();
    // Layer 0 gets order 1000 and depth 5000, layer 1 gets 2000 and 0, layer 2 gets 3000 and
    // -5000.
    m_listUIStack[i] = {.m_baseOrder = 1000 * (i + 1), .m_baseZDeep = 5000.f * (1 - i), .m_parentTrans = layer};
  }
  // One step above the base order of StackSystem, which is 5000.
  m_tipOrder = 6000;
  return Manager::Init(host);
}

bool UIManager::CheckUI(const std::string& UIName) const { return m_typeToInst.contains(UIName); }

Handle<UIBase> UIManager::GetUI(const std::string& UIName) const {
  if (CheckUI(UIName)) return m_typeToInst.at(UIName);
  DebugEX::LogError("当前界面不存在");
  return nullptr;
}

// The screen is registered by name only. It gets no place in a layer here, so Reorder does not
// touch it.
void UIManager::OpenUINoInstance(const std::string& UIName, Handle<UIBase> uIBase) {
  if (CheckUI(UIName)) throw std::logic_error("a second screen " + UIName);
  m_typeToInst[UIName] = uIBase;
  uIBase->OnOpen();
}

Handle<UIBase> UIManager::OpenUI(const std::string& UIName) {
  Handle<UIBase> ui = GetUI(UIName);
  if (!ui) {
    ui = CreateUIGO(UIName);
    if (!ui) return nullptr;
    ui->OnCreat();
  }
  // This comes before Reorder, which passes over screens whose frame is not interactable and would
  // leave this one hidden.
  ui->OnOpen();
  UIStack& stack = StackOf(*ui);
  const auto place = std::ranges::find(stack.m_UIList, ui->ID);
  // Reopening 1 in the list 1, 2, 3 gives place 0 and the list 2, 3, 1, so all three are ordered
  // anew. A new screen gives the list's old length, and only that screen is ordered.
  const int from = static_cast<int>(place - stack.m_UIList.begin());
  if (place != stack.m_UIList.end()) stack.m_UIList.erase(place);
  stack.m_UIList.push_back(ui->ID);
  m_idToInst[ui->ID] = ui;
  Reorder(stack, from);
  return ui;
}

Handle<UIBase> UIManager::CreateUIGO(const std::string& UIName) {
  const std::string path = UI_AB_NAME + UIName;
  // A preloaded asset takes precedence over the template path.
  const Handle<Node> copy =
      UIList.contains(UIName) ? UIList.at(UIName).Instantiate() : ResourceManager::AllocObjectSync(path);
  if (!copy) {
    LogError("开启ui失败" + path);
    return nullptr;
  }
  const Handle<UIBase> ui = copy->Get<UIBase>();
  ui->abPath = path;
  if (IsModal(*ui)) {
    AddBackdrop(*ui, MODEL_BACKGROUND, "modelBG").Get<UIModelBG>()->InitBG(ui, ui->UIType == UIType::TypeModel);
    ui->frameCanvasGroup().SetAlpha(0);
    tween::Fade(ui->frameCanvasGroup(), 1, 0.1f);
  } else if (ui->UIType == UIType::TypeGuide) {
    AddBackdrop(*ui, GUIDE_BACKGROUND, "guideBG");
  }
  copy->SetParent(StackOf(*ui).m_parentTrans);
  copy->Stretch();
  ui->ID = nextUIID++;
  return m_typeToInst[UIName] = ui;
}

void UIManager::Reorder(UIStack& stack, int from) {
  std::vector<Handle<UIBase>> screens;
  float depth = stack.m_baseZDeep;
  for (int place = 0; place < std::ssize(stack.m_UIList); ++place) {
    const auto registered = m_idToInst.find(stack.m_UIList[place]);
    // A screen that is gone keeps its place number but takes up no depth.
    if (registered == m_idToInst.end() || !registered->second) continue;
    const Handle<UIBase> ui = registered->second;
    if (place >= from) ui->SetSortingOrder(stack.m_baseOrder + MAX_CANVAS_SORTING_ORDER * place);
    ui->node().SetLocalPosition(Vec3(Vec2(ui->node().LocalPosition()), depth));
    depth -= ui->zDeep;
    // Inserting at the front puts the topmost screen first for the second pass.
    screens.insert(screens.begin(), ui);
  }
  bool covered = false;
  for (const Handle<UIBase>& ui : screens) {
    // A closed screen stays in its layer. Showing it again would leave an empty backdrop that cannot be closed.
    if (!ui->frameCanvasGroup().interactable) continue;
    // The flag is raised after the screen itself is shown. With A, a full screen F and B from
    // bottom to top, B and F are shown and A is hidden.
    ui->node().SetActive(!covered);
    covered |= ui->UIType == UIType::TypeFullScreen;
  }
}

void UIManager::CloseUI(const std::string& UIName) {
  if (const Handle<UIBase> ui = GetUI(UIName)) {
    ui->Close();
    // The callback runs now instead of after the fade. The fade calls OnClose again, but the base
    // version has emptied CloseAction by then.
    ui->OnClose();
  }
}

std::string UIManager::Unregister(const UIBase& ui) {
  m_idToInst.erase(ui.ID);
  std::erase(StackOf(ui).m_UIList, ui.ID);
  // Searched by instance, as the caller may not know the name. The result is empty for a screen
  // that no name refers to.
  const auto entry = std::ranges::find_if(m_typeToInst, [&](const auto& named) { return named.second == &ui; });
  return entry == m_typeToInst.end() ? "" : m_typeToInst.extract(entry).key();
}

void UIManager::DestroyUI(const std::string& UIName) {
  if (const Handle<UIBase> ui = GetUI(UIName)) DestroyUI(*ui);
}

void UIManager::DestroyUI(UIBase& ui) {
  const std::vector<unsigned>& list = StackOf(ui).m_UIList;
  // The place must be taken before Unregister removes the ID. Destroying 2 in the list 1, 2, 3
  // gives 1, and screen 3 moves down from place 2 to place 1.
  const int from = static_cast<int>(std::ranges::find(list, ui.ID) - list.begin());
  Unregister(ui);
  const Handle<Node> node = ui.node();
  if (IsModal(ui)) {
    CanvasGroup& frame = ui.frameCanvasGroup();
    frame.SetAlpha(1);
    frame.interactable = false;
    // The completion holds the node, since the manager has already forgotten the screen while it
    // fades.
    tween::Fade(frame, 0, 0.2f).OnComplete(node, [node] { node->Destroy(); });
    if (const Handle<Node> backdrop = node->Find("modelBG")) tween::Fade(backdrop->Get<UIModelBG>()->image, 0, 0.1f);
  } else {
    node->Destroy();
  }
  Reorder(StackOf(ui), from);
  ui.OnUIDestroy();
}

void UIManager::CloseAllUI() {
  // The map is emptied first, so the close callbacks cannot change it while it is walked. Screens
  // in the cache are not touched.
  for (const auto& named : std::exchange(m_typeToInst, {})) Discard(named.second);
  m_idToInst.clear();
  for (UIStack& stack : m_listUIStack) stack.m_UIList.clear();
}

void UIManager::CacheAllUI() {
  // The loop ends before StackSystem, whose screens stay up.
  for (int layer = 0; layer < static_cast<int>(UIStackIndex::StackSystem); ++layer) {
    // Unregister erases from this same list, so the loop walks a copy that has been moved out.
    for (const unsigned id : std::exchange(m_listUIStack[layer].m_UIList, {})) {
      const auto registered = m_idToInst.find(id);
      if (registered == m_idToInst.end() || !registered->second) continue;
      const Handle<UIBase> ui = registered->second;
      ui->node().SetActive(false);
      m_uiCacheList.emplace_back(Unregister(*ui), ui);
    }
  }
  HasCachedUI = true;
}

void UIManager::RecoverAllUI() {
  for (const auto& [name, ui] : std::exchange(m_uiCacheList, {})) {
    // A screen opened under the same name in the meantime wins, and the cached one is discarded.
    if (!ui || CheckUI(name) || m_idToInst.contains(ui->ID)) {
      Discard(ui);
      continue;
    }
    m_typeToInst[name] = m_idToInst[ui->ID] = ui;
    StackOf(*ui).m_UIList.push_back(ui->ID);
    ui->OnRecover();
    // A screen that was already closed when it was cached stays hidden.
    ui->node().SetActive(ui->frameCanvasGroup().interactable);
  }
  HasCachedUI = false;
}

void UIManager::Preload(const std::string& UIName, Action action) {
  ResourceManager::LoadPrefabAsync(UI_AB_NAME + UIName, [UIName, action](const std::optional<Asset>& asset) {
    // An asset that was preloaded earlier under this name is kept, since emplace does not replace
    // it.
    if (asset) Instance()->UIList.emplace(UIName, *asset);
    asset ? LogWarning(UIName + "预加载完毕") : LogError("未找到资源" + UI_AB_NAME + UIName);
    if (action) action();
  });
}

Sequence UIManager::AwaitPreload(std::string UIName) {
  const auto done = std::make_shared<bool>(false);
  // Preload runs its action on failure too, so the wait ends either way.
  Preload(UIName, [done] { *done = true; });
  while (!*done) co_await NextFrame{};
}

Handle<TipMessageUI> UIManager::ShowTip(const std::string& tip) {
  // A toast hangs on the root and is neither registered nor stacked, so CloseAllUI and CacheAllUI
  // pass it by.
  Node& node = *ResourceManager::AllocObjectSync(TIP_UI, Instance()->m_uiRoot);
  node.SetCanvasOrder(Instance()->m_tipOrder).SetLocalPosition(Vec3(0, 0, -3000));
  const Handle<TipMessageUI> toast = node.Get<TipMessageUI>();
  toast->msgTxt->SetText(tip);
  return toast;
}

}  // namespace dravok

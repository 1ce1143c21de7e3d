#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/core/manager.h"
#include "framework/resources/asset.h"
#include "framework/screens/ui_base.h"

namespace dravok {

class TipMessageUI;

// One layer of screens.
struct UIStack {
  int m_baseOrder = 0;
  float m_baseZDeep = 0;
  // Screen ids, bottom to top.
  std::vector<unsigned> m_UIList;
  Handle<Node> m_parentTrans;
};

// Keeps screens by class name, makes them from templates, stacks them in five layers and shows toasts. The layers need
// `Init`, which the game scene does not run: there the manager is only the registry of the letter puzzle's screens.
class UIManager : public Manager<UIManager> {
 public:
  static inline const std::string UI_AB_NAME = "System/UI/";
  static inline const std::string UI_ROOT = "System/UIRoot";
  static inline const std::string MODEL_BACKGROUND = "System/UI/UIModelBG";
  static inline const std::string GUIDE_BACKGROUND = "System/UI/GuideBG";
  static inline const std::string TIP_UI = "System/UI/TipMessageUI";
  // The step in canvas order from one screen of a layer to the next.
  static constexpr int MAX_CANVAS_SORTING_ORDER = 20;

  std::map<std::string, Handle<UIBase>> m_typeToInst;
  bool HasCachedUI = false;
  // How the screen's shape compares with the canvas's.
  bool IsMatchHeight() const { return matchHeight; }
  float matchHeightScale = 1;
  // Empty until `Init`.
  Handle<Node> UICamera() const { return m_camera; }

  template <class T>
  static Handle<T> OpenUI() {
    return Instance()->OpenUI(T::kName).template As<T>();
  }
  template <class T>
  static Handle<T> GetUI() {
    return Instance()->GetUI(T::kName).template As<T>();
  }
  template <class T>
  static bool CheckUI() {
    return Instance()->CheckUI(T::kName);
  }
  template <class T>
  static void CloseUI() {
    Instance()->CloseUI(T::kName);
  }
  // Loads the template ahead of its use.
  template <class T>
  static void LoadUI(Action action) {
    Instance()->Preload(T::kName, std::move(action));
  }
  template <class T>
  static Sequence LoadUICoro() {
    return Instance()->AwaitPreload(T::kName);
  }
  static Handle<TipMessageUI> ShowTip(const std::string& tip);

  Sequence Init(Handle<Component> host) override;

  // Logs an error when there is none.
  Handle<UIBase> GetUI(const std::string& UIName) const;
  bool CheckUI(const std::string& UIName) const;
  // Registers and opens a screen that is part of the scene. Throws when the name is taken.
  void OpenUINoInstance(const std::string& UIName, Handle<UIBase> uIBase);
  // Makes the screen, or brings it to the top of its layer. Empty when its template is missing.
  Handle<UIBase> OpenUI(const std::string& UIName);
  Handle<UIBase> SortUI(const std::string& UIName, int /*sort*/) { return OpenUI(UIName); }
  // The screen stays registered and in its layer.
  void CloseUI(const std::string& UIName);
  void DestroyUI(const std::string& UIName);
  void DestroyUI(UIBase& ui);
  void CloseAllUI();
  // Puts the screens of all layers but the system's aside, and brings them back.
  void CacheAllUI();
  void RecoverAllUI();
  // Fonts come from the theme.
  void SetTextFont(Node& /*obj*/, int /*index*/ = 0) {}

 private:
  Handle<UIBase> CreateUIGO(const std::string& UIName);
  UIStack& StackOf(const UIBase& ui) { return m_listUIStack.at(static_cast<int>(ui.UIStack)); }
  // Gives the screens from place `from` up their orders, and every screen its depth and whether it shows.
  void Reorder(UIStack& stack, int from);
  // Returns the name under which the screen was registered.
  std::string Unregister(const UIBase& ui);
  void Preload(const std::string& UIName, Action action);
  Sequence AwaitPreload(std::string UIName);

  unsigned nextUIID = 1;
  Handle<Node> m_uiRoot;
  Handle<Node> m_camera;
  bool matchHeight = false;
  int m_tipOrder = 0;
  std::array<UIStack, 5> m_listUIStack;
  std::map<unsigned, Handle<UIBase>> m_idToInst;
  std::map<std::string, Asset> UIList;
  std::vector<std::pair<std::string, Handle<UIBase>>> m_uiCacheList;
};

}  // namespace dravok

#pragma once

#include <string>
#include <vector>

#include "board/windows/item_ui_base.h"
#include "framework/core/single_mono.h"

namespace dravok {

class EndUI;
class HelpUI;
class MemoryBaseUI;
class PopWindowUI;
class TipUI;
class UnlockPromptItem;
class WhiteItemUIBase;

// Opens everything that lies over the board: the detail window for each kind of card, on its backdrop, and the game
// scene's dialogs, banners and panels. Each of them exists once, in the scene.
class UnitUIManager : public SingleMono<UnitUIManager> {
 public:
  using Labels = ItemUIBase::Labels;

  Handle<CanvasGroup> m_baseUi;
  Handle<MemoryBaseUI> memorybaseui;
  Handle<Node> BackGround;
  Handle<ItemUIBase> PassWordUI;
  Handle<ItemUIBase> ThinkItemUI;
  Handle<ItemUIBase> LetterItemUI;
  Handle<ItemUIBase> ChatItemUI;
  Handle<ItemUIBase> DravokUI;
  Handle<ItemUIBase> EmailItemUI;
  Handle<ItemUIBase> PassKeyItemUI;
  Handle<ItemUIBase> VideoItemUI;
  Handle<ItemUIBase> RoleUnlockUI;
  Handle<ItemUIBase> UDiscItemUI;
  Handle<ItemUIBase> InferItemUI;
  Handle<ItemUIBase> SubwayItemUI;
  Handle<ItemUIBase> ReasonItemUI;
  // Its node carries the ChooseUI.
  Handle<CanvasGroup> TheEndChooseUI;
  Handle<WhiteItemUIBase> WhiteReporItemUI;
  std::vector<Handle<Node>> currentUIs;
  Handle<UnlockPromptItem> unlockPromptItem;
  Handle<EndUI> endui;
  Handle<TipUI> Tipui;
  Handle<Node> GuideUIObj;
  Handle<HelpUI> helpUI;
  Handle<PopWindowUI> popWindowUI;

  // --- Detail windows. `type` is the card's; one that has no window opens nothing.
  void OpenUI(int type, const Labels& data, int id, Handle<ClueItem> item);
  void OpenPassWordUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenThinkItemUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenLetterItemUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenChatItemUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenDravokItemUI(int id, const Labels& data, Handle<ClueItem> item);
  Handle<ItemUIBase> OpenDravokTouchItemUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenEmailItemUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenUDiscItemUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenInferItemUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenSubwayItemUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenVideoItemUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenRoleUnlcokUI(int id, const Labels& data, Handle<ClueItem> item);
  void OpenReasonItemUI();
  void OpenPassKeyItemUI(int id, const std::vector<std::string>& args, Handle<LabelItem> labelItem);
  // Without the backdrop.
  void OpenItemUI(Handle<ItemUIBase> itemUIBase, const Labels& data, int id, Handle<ClueItem> item);
  Handle<ItemUIBase> GetChatUI() const { return ChatItemUI; }
  Handle<ItemUIBase> GetUdiscUI() const { return UDiscItemUI; }
  // A detail window is open, or still fading out.
  bool AnyWindowShown() const;

  // These shut a window at once. In play, windows close through `ItemUIBase::Close`.
  void ClosePassWordUI();
  void CloseThinkItemUI();
  void CloseLetterItemUI();
  void CloseChatItemUI();
  void CloseItemUI(Handle<ItemUIBase> itemUIBase);

  // --- The other overlays
  void OpenWhiteReporItemUI(int id);
  // `automatic`: `content` is only the number of a timeline node.
  void OpenUnlockPromptItemUI(const std::string& content, bool automatic, bool isend);
  void OpenPop(const std::string& Title, const std::string& Content, Action yesaction, Action noaction = nullptr);
  void ClosePop();
  void OpenTipUI(int index, bool isguide);
  void OpenGuideUI(int index);
  void OpenHelpUI(const std::string& content);
  void OpenEndUI(const std::string& content, int index);
  void OpenTheEndChooseUI(int id);
  void OpenBaseUI();
  void OpenMemoryUI();
  // Closing either panel also returns the memory to its shallow layer.
  void CloseBaseUI();
  void CloseMemoryUI();

  // Loads the template of a window class ahead of its use.
  void AddUI(const std::string& class_name);

 private:
  void Tick() override;

  void ShowBackdrop();
  void OpenOnBackdrop(Handle<ItemUIBase> window, int id, const Labels& data, Handle<ClueItem> item);
  void ClosePanel(Handle<CanvasGroup> panel);
  Sequence PlayUnlockPrompt(std::string text, bool again);
  bool GuideMustWait() const;
  Sequence OpenGuideWhenClear();
  void DestoryAllUI();

  RunningSequence unlockproptCo;
  // The guide page that waits for the windows to close, or -1.
  int pendingGuidePage = -1;
};

}  // namespace dravok

/*
 * Puts windows, dialogs, banners and panels over the board by switching on their nodes and filling
 * them. A card's window goes from OpenUI through its own opener to OpenOnBackdrop, which fades in
 * the shared backdrop and leaves the filling to OpenItemUI. A guide page can take a detour:
 * OpenTipUI parks it in pendingGuidePage while a window or monologue is in the way, and a sequence
 * opens it later. The unlock banner is one shared object, so unlockproptCo records whether a
 * showing is under way.
 */
#include "board/windows/unit_ui_manager.h"

#include <utility>

#include "board/banner/unlock_prompt_item.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "board/windows/keys/pass_key_item_ui.h"
#include "engine/input/input.h"
#include "framework/debug/debug_ex.h"
#include "framework/resources/resource_manager.h"
#include "shell/dialog/pop_window_ui.h"
#include "shell/state/game_manager.h"
#include "story/cuts/choose_ui.h"
#include "story/endings/end_ui.h"
#include "story/guide/guide_manager.h"
#include "story/guide/help_ui.h"
#include "story/guide/tip_ui.h"
#include "story/memory/memory_base_ui.h"
#include "story/reports/white_item_ui_base.h"
#include "story/typing/take_item_ui.h"

namespace dravok {
namespace {

// The reason window opens without a card or labels, so it gets this fixed id.
constexpr int kSanityWindowId = 2;
constexpr Color kEndingRed{1, 0, 0, 1};

}  // namespace

void UnitUIManager::Tick() {
  if (input::KeyWentDown("K") && GameManager::Instance()->DebugMode) memorybaseui->DefalutMemory();
}

// --- Detail windows

void UnitUIManager::OpenUI(int type, const Labels& data, int id, Handle<ClueItem> item) {
  // A type without a case leaves the backdrop down as well, since that is raised further on, in
  // OpenOnBackdrop. The video, role-unlock, reason and pass-key windows have no case here and are
  // opened through their own methods.
  switch (type) {
    case card_type::kPassword:
      return OpenPassWordUI(id, data, item);
    case card_type::kThought:
      return OpenThinkItemUI(id, data, item);
    case card_type::kLetter:
      return OpenLetterItemUI(id, data, item);
    case card_type::kChat:
      return OpenChatItemUI(id, data, item);
    case card_type::kStone:
      return OpenDravokItemUI(id, data, item);
    case card_type::kMail:
      return OpenEmailItemUI(id, data, item);
    case card_type::kDrive:
      return OpenUDiscItemUI(id, data, item);
    case card_type::kInference:
      return OpenInferItemUI(id, data, item);
    case card_type::kSubway:
      return OpenSubwayItemUI(id, data, item);
  }
}

void UnitUIManager::OpenPassWordUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(PassWordUI, id, data, item);
}

void UnitUIManager::OpenThinkItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(ThinkItemUI, id, data, item);
}

void UnitUIManager::OpenLetterItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(LetterItemUI, id, data, item);
}

void UnitUIManager::OpenChatItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(ChatItemUI, id, data, item);
}

void UnitUIManager::OpenDravokItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(DravokUI, id, data, item);
}

void UnitUIManager::OpenEmailItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(EmailItemUI, id, data, item);
}

void UnitUIManager::OpenUDiscItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(UDiscItemUI, id, data, item);
}

void UnitUIManager::OpenInferItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(InferItemUI, id, data, item);
}

void UnitUIManager::OpenSubwayItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(SubwayItemUI, id, data, item);
}

void UnitUIManager::OpenVideoItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(VideoItemUI, id, data, item);
}

void UnitUIManager::OpenRoleUnlcokUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenOnBackdrop(RoleUnlockUI, id, data, item);
}

Handle<ItemUIBase> UnitUIManager::OpenDravokTouchItemUI(int id, const Labels& data, Handle<ClueItem> item) {
  OpenDravokItemUI(id, data, item);
  return DravokUI;
}

void UnitUIManager::OpenReasonItemUI() { OpenOnBackdrop(ReasonItemUI, kSanityWindowId, {}, nullptr); }

// Does by hand what OpenOnBackdrop does for the others, because this window is filled from string
// arguments and a label item, not from a clue item. InitKey runs before OnOpen here, the reverse
// of the order in OpenItemUI.
void UnitUIManager::OpenPassKeyItemUI(int id, const std::vector<std::string>& args, Handle<LabelItem> labelItem) {
  ShowBackdrop();
  PassKeyItemUI->node().SetActive(true);
  // The member PassKeyItemUI hides the class of the same name in here, so the cast has to name the
  // namespace.
  PassKeyItemUI.As<dravok::PassKeyItemUI>()->InitKey(id, args, labelItem);
  PassKeyItemUI->OnOpen({});
}

void UnitUIManager::OpenOnBackdrop(Handle<ItemUIBase> window, int id, const Labels& data, Handle<ClueItem> item) {
  ShowBackdrop();
  OpenItemUI(window, data, id, item);
}

// The node is switched on first, then OnOpen takes the labels, and InitData comes last, so a
// window's InitData can count on the labels having been handed over.
void UnitUIManager::OpenItemUI(Handle<ItemUIBase> itemUIBase, const Labels& data, int id, Handle<ClueItem> item) {
  itemUIBase->node().SetActive(true);
  itemUIBase->OnOpen(data);
  itemUIBase->InitData(id, item);
}

bool UnitUIManager::AnyWindowShown() const {
  // Guide pages wait on this answer, so a new detail window has to be added to the list, or it
  // would not hold them back. Unset handles are skipped.
  for (const Handle<ItemUIBase>& window :
       {PassWordUI, ThinkItemUI, LetterItemUI, ChatItemUI, DravokUI, EmailItemUI, PassKeyItemUI, VideoItemUI,
        RoleUnlockUI, UDiscItemUI, InferItemUI, SubwayItemUI, ReasonItemUI}) {
    if (window && window->node().ActiveSelf()) return true;
  }
  return false;
}

void UnitUIManager::ShowBackdrop() { tween::ShowAndFade(BackGround->Get<CanvasGroup>(), 1); }

void UnitUIManager::ClosePassWordUI() {
  // Here the backdrop fades for a second after the window has gone; the three closers below drop
  // it at once.
  tween::FadeAndHide(BackGround->Get<CanvasGroup>(), 1);
  CloseItemUI(PassWordUI);
}

void UnitUIManager::CloseThinkItemUI() {
  BackGround->SetActive(false);
  CloseItemUI(ThinkItemUI);
}

void UnitUIManager::CloseLetterItemUI() {
  BackGround->SetActive(false);
  CloseItemUI(LetterItemUI);
}

void UnitUIManager::CloseChatItemUI() {
  BackGround->SetActive(false);
  CloseItemUI(ChatItemUI);
}

void UnitUIManager::CloseItemUI(Handle<ItemUIBase> itemUIBase) {
  itemUIBase->node().SetActive(false);
  itemUIBase->OnClose();
}

void UnitUIManager::AddUI(const std::string& class_name) {
  ResourceManager::LoadPrefabAsync("UI/" + class_name, nullptr);
}

void UnitUIManager::DestoryAllUI() {
  // The list is emptied before the first node is destroyed, so code that runs during a Destroy
  // finds no handles to nodes on their way out.
  for (const Handle<Node>& ui : std::exchange(currentUIs, {})) {
    if (ui) ui->Destroy();
  }
}

// --- The unlock banner

void UnitUIManager::OpenUnlockPromptItemUI(const std::string& content, bool automatic, bool isend) {
  // isend picks the second sprite and red, otherwise the first sprite and white. The swap is
  // immediate, so it also changes a banner still on screen.
  unlockPromptItem->image->SetSprite(unlockPromptItem->sprites[isend]).SetColor(isend ? kEndingRed : kWhite);
  // The banner before it may fade this one out early, so it is then shown once more when it ends.
  const bool again = static_cast<bool>(unlockproptCo);
  unlockproptCo = StartSequence(PlayUnlockPrompt(automatic ? "时间线 " + content + "解锁" : content, again));
}

// Whichever showing ends, the banner counts as idle; a showing once more is not remembered as the running one.
Sequence UnitUIManager::PlayUnlockPrompt(std::string text, bool again) {
  // One showing lasts 2.5 seconds. If A opens at 0 s and B at 1 s, A's sequence keeps running and
  // fades B out from 2 s; B's own ends at 3.5 s and, with again set, shows B once more until 6 s.
  // That showing gets false, so it does not repeat.
  unlockPromptItem->UnlcokText->SetText(text);
  tween::Fade(unlockPromptItem->canvasGroup, 1, 0.5f);
  co_await Seconds{2};
  tween::Fade(unlockPromptItem->canvasGroup, 0, 0.5f);
  co_await Seconds{0.5f};
  unlockproptCo = {};
  if (again) StartSequence(PlayUnlockPrompt(std::move(text), false));
}

// --- The other overlays

void UnitUIManager::OpenWhiteReporItemUI(int id) {
  WhiteReporItemUI->node().SetActive(true);
  WhiteReporItemUI->OnOpen();
  WhiteReporItemUI->InitData(id);
}

void UnitUIManager::OpenPop(const std::string& Title, const std::string& Content, Action yesaction, Action noaction) {
  popWindowUI->node().SetActive(true);
  popWindowUI->Open(Title, Content, std::move(yesaction), std::move(noaction));
}

void UnitUIManager::ClosePop() { popWindowUI->OnClose(); }

// A guide page speaks of the board, so it waits until the window over the board has gone, also one that the player
// opened meanwhile; otherwise the two fade across each other and the guide's next note runs ahead of it. It waits for
// Sek's monologue too, which it would cover while it is still being typed.
bool UnitUIManager::GuideMustWait() const {
  const auto bubble = TakeItemUI::Instance();
  return AnyWindowShown() || (bubble && bubble->takeing);
}

void UnitUIManager::OpenTipUI(int index, bool isguide) {
  if (isguide && GuideMustWait()) {
    // One sequence serves the whole wait, and a later page replaces the parked one. If page 3 and
    // then page 5 arrive while a window is open, 5 is the page shown when it closes.
    const bool waiting = pendingGuidePage >= 0;
    pendingGuidePage = index;
    if (!waiting) StartSequence(OpenGuideWhenClear());
    return;
  }
  Tipui->node().SetActive(true);
  isguide ? Tipui->OpenGuide(index) : Tipui->OpenTip();
}

Sequence UnitUIManager::OpenGuideWhenClear() {
  while (GuideMustWait()) co_await NextFrame{};
  // The slot is back at -1 before OpenTipUI runs, so a page that has to wait from then on starts a
  // sequence of its own.
  OpenTipUI(std::exchange(pendingGuidePage, -1), true);
}

void UnitUIManager::OpenGuideUI(int index) {
  GuideUIObj->SetActive(true);
  GuideManager::Instance()->DoStep(index);
}

void UnitUIManager::OpenHelpUI(const std::string& content) {
  helpUI->node().SetActive(true);
  tween::Fade(helpUI->canvasGroup, 1, 0.45f);
  helpUI->Open(content);
}

void UnitUIManager::OpenEndUI(const std::string& content, int index) {
  endui->node().SetActive(true);
  endui->Open(content, index);
}

void UnitUIManager::OpenTheEndChooseUI(int id) {
  tween::ShowAndFade(TheEndChooseUI, 0.5f);
  TheEndChooseUI->node().Get<ChooseUI>()->InitData(id);
}

void UnitUIManager::OpenBaseUI() {
  DebugEX::Log("打开基础UI");
  tween::ShowAndFade(m_baseUi, 0.5f);
}

void UnitUIManager::OpenMemoryUI() { tween::ShowAndFade(memorybaseui->m_canvasgroup, 0.5f); }

void UnitUIManager::CloseBaseUI() { ClosePanel(m_baseUi); }

void UnitUIManager::CloseMemoryUI() { ClosePanel(memorybaseui->m_canvasgroup); }

void UnitUIManager::ClosePanel(Handle<CanvasGroup> panel) {
  // The memory is reset when the half-second fade has ended, so the panel does not change while it
  // is still visible.
  tween::FadeAndHide(panel, 0.5f).OnComplete(this, [this] { memorybaseui->DefalutMemory(); });
}

}  // namespace dravok

/*
 * Runs one window for three cards, with the card's id deciding which device it shows. `InitData`
 * sets the device and the text for the current layer of memory, and `InsertClick` then leads to
 * brewing, to the code check or, once the text is unlocked, to the survey. The locked, unlocked
 * and refused states all go through `SetUnLockData`, which sets captions, height and text
 * together. `loading` covers the typing and `CannotClose` the stretch from a correct code to the
 * end of the survey; either one blocks the button.
 */
#include "board/windows/drive/u_disc_item_ui.h"

#include "board/puzzles/pass_key_manager.h"
#include "board/units/clue_item.h"
#include "board/windows/shake.h"
#include "conversations/side/side_window_item.h"
#include "framework/debug/debug_ex.h"
#include "framework/utils/tool_ex.h"
#include "story/script/drive.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

constexpr float kPanelWidth = 1212;
// A taller panel would leave a piece of the device sticking out below it.
constexpr float kHeightAboveDevice = 330;
constexpr int kCoffeeCard = 606;
// Indexed by `UDiscItemType`, so the order must follow the enum, as that of `devices` must.
constexpr const char* kDeviceNames[] = {"U盘", "笔记", "咖啡机"};

struct Lock {
  int card;
  Memory memory;
  int key_label;
  const char* code;
  // Held by reference, so the script's string has to outlive the table.
  const std::string& text;
  float height;
};

// Each row belongs to one card in one layer. Card 303 has none for the deep layer, so there
// `FindLock` returns null and `InsertLockClick` does nothing.
const Lock kLocks[] = {
    {303, Memory::Shallow, 301, "7314", script::kNoteText, 700},
    {210, Memory::Shallow, 215, "#574", script::kDriveShallowText, 500},
    {210, Memory::Deep, 215, "6#83", script::kDriveDeepText, 330},
};

const Lock* FindLock(int card) {
  for (const Lock& lock : kLocks) {
    if (lock.card == card && lock.memory == GameManager::Instance()->memory) return &lock;
  }
  return nullptr;
}

}  // namespace

void UDiscItemUI::Created() {
  SideListWindow::Created();
  ObserveSideRefreshes();
  InsertBtn->on_click.Add(this, [this] { InsertClick(); });
}

void UDiscItemUI::InitData(int id, Handle<ClueItem> item) {
  ItemUIBase::InitData(id, item);
  CannotClose = false;
  // The exchange stores the new id and yields the last one, so this is true when the window opens
  // again on the card it showed before.
  const bool same_card = std::exchange(card_id_, item->ID) == item->ID;
  if (!same_card) {
    // Another card's text, if the window was closed while it typed: it would go on over this card's.
    if (textTool->Typing()) textTool->OnFinshTyping();
    SetUDiscType(card_id_ == kCoffeeCard ? UDiscItemType::Coffeee
                 : card_id_ == kNoteCard ? UDiscItemType::Note
                                         : UDiscItemType::UDisc);
  }
  CreateSideWind();
  for (const Handle<SideWindowItem>& side : sidewinds) side->node().SetScale({kSideLabelScale, kSideLabelScale, 0});
  StartSequence(DelayOne());
  // The ingredient list stands over the coffee machine's no-data text; only a change of layer asks for that.
  if (m_udiscType != UDiscItemType::Coffeee) return UnlockUpdateOpen(same_card);
  UnlockUpdateOpen(true);
  ShowIngredients(same_card);
}

void UDiscItemUI::OnDestroyUI() {
  // A recycled card can still have a live handle, hence the test of `Leaving` besides the one for
  // null.
  std::erase_if(unlocked_, [](const auto& entry) { return !entry.second || entry.second->Leaving(); });
  SetContentData("数据区: Null");
  // Set at once rather than through `UpdateHeight`, so no size tween is started on a window that
  // is going away.
  backImgRt->SetSize({kPanelWidth, defalutheight});
  loading = false;
}

void UDiscItemUI::SetUDiscType(UDiscItemType type) {
  m_udiscType = type;
  TitleText->SetText(kDeviceNames[static_cast<int>(type)]);
  m_uidscluitemrt->SetSprite(devices[static_cast<int>(type)]).node().SetLocalPosition(Vec2(0, 0));
}

// The window serves three cards: the text of another card than the last is never left standing.
void UDiscItemUI::UnlockUpdateOpen(bool same_card) {
  const Memory memory = GameManager::Instance()->memory;
  // The layer is noted before the early return, so a switch is reported once, to the first opening
  // after it.
  const bool switched = std::exchange(Currentmemorystate, memory) != memory;
  if (same_card && !switched) return;
  if (unlocked_.contains({card_id_, memory})) {
    // `FindLock` finds a row here, because `InsertLockClick` adds a key to `unlocked_` only from a
    // row that it found.
    const Lock& lock = *FindLock(card_id_);
    return SetUnLockData(lock.text, lock.height, "# 已解锁", switched ? "# 插入" : "# 调查", false);
  }
  const char* nodata = m_udiscType == UDiscItemType::Coffeee ? "原料:" : "数据区: Null";
  SetUnLockData(nodata, defalutheight, "# 未解锁", "# 插入", switched && memory == Memory::Deep);
}

void UDiscItemUI::SetUnLockData(const std::string& content, float height, const std::string& titile,
                                const std::string& insertest, bool textam, Action action) {
  DebugEX::Log("未解锁执行了");
  Title->SetText(titile);
  InsertText->SetText(insertest);
  UpdateHeight(height);
  loading = textam;
  // A typed text starts from an empty panel; otherwise the content stands at once.
  SetContentData(textam ? "" : content);
  const Action typed = [this, action] {
    // Cleared before `action` runs, so that a text started by `action` can set it again.
    loading = false;
    if (action) action();
  };
  // `action` belongs to the typing: without `textam` it is never called.
  if (textam) textTool->StartTyp(content, Owned(this, typed), true, 0);
}

void UDiscItemUI::UpdateHeight(float height) {
  tween::Size(backImgRt, {kPanelWidth, height}, 0.2f);
  // The comparison is strict: at 500 or 700 the picture fades out, while at exactly 330 it stays.
  tween::Fade(m_uidscluitemrt, height > kHeightAboveDevice ? 0 : 1, 0.2f);
}

int UDiscItemUI::GetLinefeedNum(const std::string& content) { return ToolEx::GetNumChara(content, '\n'); }

void UDiscItemUI::InsertClick() {
  if (loading || CannotClose) return;
  // Taken before the lock check, because the coffee machine has no row in `kLocks` and its button
  // would do nothing there.
  if (m_udiscType == UDiscItemType::Coffeee) return Brew();
  unlocked_.contains({card_id_, GameManager::Instance()->memory}) ? SurveyClick() : InsertLockClick();
}

void UDiscItemUI::InsertLockClick() {
  const Lock* lock = FindLock(card_id_);
  if (!lock) return;
  // The link is checked before the code, so a player without the key label is told that a key is
  // needed, not that it is wrong.
  if (!ContainLabel(lock->key_label)) return Refuse("数据未解锁，请先输入密钥解锁", "# 未解锁", "# 插入");
  if (!PassKeyManager::Instance()->IsTruePass(lock->key_label, lock->code)) {
    return Refuse("密钥输入错误", "# 未解锁", "# 插入");
  }
  // `SetUDiscType` puts the picture back in the middle when another card is opened.
  if (card_id_ == kNoteCard) tween::MoveLocalY(m_uidscluitemrt->node(), 70, 1);
  unlocked_[{card_id_, lock->memory}] = m_clueitem;
  // Set already for the typing and kept through the survey that follows it, so the window can't be
  // left between the two; `CloseThink` clears it.
  CannotClose = true;
  SetUnLockData(lock->text, lock->height, "# 已解锁", "# 调查", true, [this] { SurveyClick(); });
}

void UDiscItemUI::Refuse(const std::string& message, const std::string& state, const std::string& caption) {
  // The message is typed, so the button stays blocked until it stands in full.
  SetUnLockData(message, defalutheight, state, caption, true);
  ShakeNode(InsertBtn->node(), 0);
}

void UDiscItemUI::OpenThink() {
  CannotClose = true;
  // Read afresh for each survey, since the panel's height depends on the text that is shown.
  thinkrect->SetHeight(backImgRt->Size().y);
  tween::ShowAndFade(thinkcanvasgroup, 0.3f);
  tween::Scale(node(), {0.75f, 0.75f, 0}, 0.3f);
}

void UDiscItemUI::CloseThink() {
  CannotClose = false;
  tween::FadeAndHide(thinkcanvasgroup, 0.2f);
  tween::Scale(node(), {1, 1, 0}, 0.3f);
}

}  // namespace dravok

/*
 * Drives a scripted talk from an unlock animation to a closing summary. Opening loads the records,
 * the start button begins the first one, and its lines are typed one at a time. After a line,
 * OnLineTyped sets the flags and buttons that decide how the talk goes on, and OnNextClick or
 * OnChooseClick acts on them. Gains collect in finshcreates on the way, and OnFinsh lists them.
 * The records must be loaded before the talk starts, since DoTake looks them up with at(), which
 * throws for an unknown id.
 */
#include "board/windows/role/role_unlock_ui.h"

#include "board/registry/unit_item_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/config/config_manager.h"
#include "framework/debug/debug_ex.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/script/role_unlock.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

constexpr int kTalkPage = 2;
// R hands over the key, the mailbox and the drive.
constexpr int kGiftRecord = 20012;

}  // namespace

void RoleUnlockUI::Created() {
  ItemUIBase::Created();
  StartTakeBtn->on_click.Add(this, [this] { OnStartClick(); });
  NextBtn->on_click.Add(this, [this] { OnNextClick(); });
  rolechatitem.LeftBtn->on_click.Add(this, [this] { OnChooseClick(0); });
  rolechatitem.RightBtn->on_click.Add(this, [this] { OnChooseClick(1); });
  sumUpItem.YesBtn->on_click.Add(this, [this] {
    DebugEX::Log("添加结束事件了");
    Close();
  });
}

void RoleUnlockUI::OnOpen(const Labels& data) {
  ItemUIBase::OnOpen(data);
  InitData(kTalkPage);
  // Closing the panel returns to the shallow layer, but would leave the cards showing their deep faces.
  if (GameManager::Instance()->memory == Memory::Deep) GameEvent::Instance()->OnMemoryChange(0);
  UnitUIManager::Instance()->CloseBaseUI();
}

void RoleUnlockUI::InitData(int page) {
  for (const ChatCfg& record : ConfigManager::GetConfigList<ChatCfg>()) {
    // The map points into the config list, so the records have to stay in place while the talk
    // runs.
    if (record.Page == page) nowchatcfgs[record.ID] = &record;
  }
}

void RoleUnlockUI::InitData(int id, Handle<ClueItem> item) {
  ItemUIBase::InitData(id, item);
  OpenUnlockRole(id);
}

void RoleUnlockUI::OpenUnlockRole(int id) {
  // This is the first line of the summary; the gift record adds another.
  finshcreates.emplace_back("调查解锁: 私人笔记");
  roleUnlockItemUI->DoProGress(id == 1 ? script::kRoleName : "", [this] { StartTakeBtn->node().SetActive(true); });
}

void RoleUnlockUI::OnStartClick() {
  // Hidden at once, so that a second click cannot start the talk again during the fades.
  StartTakeBtn->node().SetActive(false);
  tween::FadeAndHide(roleUnlockItemUI->m_canvasgroup, 0.5f).OnComplete(this, [this] {
    // Reset only after the fade, so that the player does not see the ring jump back to empty.
    roleUnlockItemUI->Recycle();
    tween::ShowAndFade(rolechatitem.m_canvasgroup, 1).OnComplete(this, [this] {
      if (m_id == 1) DoTake(kFirstRecord);
    });
  });
}

void RoleUnlockUI::DoTake(int id) {
  nowchatcfg = nowchatcfgs.at(id);
  // A new record begins at its first line. The overload without an id leaves the index alone,
  // which lets OnNextClick step through one record.
  TSignIndex = 0;
  DoTake();
  OnTakeStart(id);
}

void RoleUnlockUI::DoTake() {
  // Left set from an earlier reply, this would make the next button jump to MidNextId instead of
  // typing the following line.
  HaveNext = false;
  textTool->StartTyp(nowchatcfg->Content.at(TSignIndex), Owned(this, [this] { OnLineTyped(); }), true, 0);
}

void RoleUnlockUI::OnTakeStart(int id) {
  // The gifts arrive as the record starts, before its first line is fully typed.
  if (id != kGiftRecord) return;
  DebugEX::Log("创造字符");
  finshcreates.emplace_back("调查解锁: 密钥");
  UnitItemManager& board = *UnitItemManager::Instance();
  board.GiveLabel(215);
  board.GiveClue(209);
  board.GiveClue(210);
}

void RoleUnlockUI::OnLineTyped() {
  // With three lines, indexes 0 and 1 stop here and offer the next button, and index 2 goes on to
  // the end of the record.
  if (TSignIndex + 1 < std::ssize(nowchatcfg->Content)) {
    NextBtn->node().SetActive(true);
    return;
  }
  if (nowchatcfg->Next.empty()) {
    OnCompleteTask();
  } else {
    ShowChoices();
  }
  const std::vector<std::string>& choices = nowchatcfg->Choose;
  // When the record leads on, the next button stays hidden here, so the player has to pick a side.
  // Choices past the second are not shown.
  if (choices.size() >= 2) {
    rolechatitem.MidObj->SetActive(false);
    rolechatitem.LeftObj->SetActive(true);
    rolechatitem.RightObj->SetActive(true);
    rolechatitem.LeftText->SetText(choices[0]);
    rolechatitem.RightText->SetText(choices[1]);
  } else if (choices.size() == 1) {
    NextBtn->node().SetActive(true);
    ShowChoices();
    rolechatitem.MidObj->SetActive(true);
    rolechatitem.LeftObj->SetActive(false);
    rolechatitem.RightObj->SetActive(false);
    rolechatitem.MidText->SetText(choices[0]);
    // Without a following record, OnCompleteTask has already set Finsh above, so the next button
    // leads to the summary.
    if (!nowchatcfg->Next.empty()) {
      DebugEX::Log("AAAAAAAAAAAA");
      HaveNext = true;
      MidNextId = nowchatcfg->Next[0];
    }
  }
}

void RoleUnlockUI::OnCompleteTask() {
  Finsh = true;
  HaveNext = false;
  NextBtn->node().SetActive(true);
}

void RoleUnlockUI::OnNextClick() {
  NextBtn->node().SetActive(false);
  // Finsh is tested first because the end of the script outranks a pending reply or line.
  if (Finsh) {
    StartSequence(OnFinsh());
  } else if (HaveNext) {
    DoTake(MidNextId);
    HideChoices();
  } else {
    // Only a record with a further line gets here, since OnLineTyped checked for one before it
    // showed the button. The index therefore stays in range.
    ++TSignIndex;
    DoTake();
  }
}

// The script names a record for each choice; one without would stop the talk there.
void RoleUnlockUI::OnChooseClick(int index) {
  DebugEX::Log("选择按钮点击了", index);
  // The id is read from the current record before DoTake replaces that record.
  DoTake(nowchatcfg->Next.at(index));
  HideChoices();
}

void RoleUnlockUI::ShowChoices() { tween::ShowAndFade(rolechatitem.choosecavas, 0.7f); }

void RoleUnlockUI::HideChoices() {
  rolechatitem.choosecavas->SetAlpha(0);
  rolechatitem.choosecavas->node().SetActive(false);
}

// Each pause lets one step show before the next. With two gains, their lines come after about 1
// and 1.5 seconds and the closing button after 2, so the whole list is out before the player can
// leave.
Sequence RoleUnlockUI::OnFinsh() {
  tween::FadeAndHide(rolechatitem.m_canvasgroup, 0.5f);
  co_await Seconds{0.5f};
  tween::ShowAndFade(sumUpItem.canvasGroup, 1);
  co_await Seconds{0.5f};
  for (const std::string& gain : finshcreates) {
    sumUpItem.CreateSumUpItem(gain);
    co_await Seconds{0.5f};
  }
  tween::ShowAndFade(sumUpItem.YesCanvasGroup, 0.5f);
}

void RoleUnlockUI::OnClose() {
  // Balances the CloseBaseUI call in OnOpen.
  UnitUIManager::Instance()->OpenBaseUI();
  UnitUIManager::Instance()->OpenMemoryUI();
  ArchiveManager::NotSave = false;
  HideChoices();
}

void RoleUnlockUI::OnRecycle() {
  rolechatitem.m_canvasgroup->SetAlpha(0);
  rolechatitem.m_canvasgroup->node().SetActive(false);
  // The fade in OnStartClick hid this panel, and the next showing begins with it.
  roleUnlockItemUI->node().SetActive(true);
  // Left set, this would send the next talk to the summary at its first click on the next button.
  Finsh = false;
}

}  // namespace dravok

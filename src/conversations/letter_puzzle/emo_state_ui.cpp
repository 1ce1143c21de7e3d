/*
 * Runs the page turning of the letter puzzle. LetterManager reports through MoveProgressTo or
 * NoComple whether the page has a feeling; NextClick then opens the letter it leads to or, without
 * one, shows the error page. BackClick restores the page before from saved data. Both send
 * TASKCOMPLETE after loading a letter's tasks, so that the feeling is worked out for the page now
 * shown.
 */
#include "conversations/letter_puzzle/emo_state_ui.h"

#include "conversations/letter_puzzle/letter_manager.h"
#include "conversations/letter_puzzle/letter_ui.h"
#include "conversations/letter_puzzle/map_line_manager.h"
#include "conversations/letter_puzzle/middle_run.h"
#include "engine/time/tween.h"
#include "engine/widgets/layout.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"

namespace dravok {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void EmoStateUI::Created() {
  UIBase::Created();
  NextBtn->on_click.Add(this, [this] { NextClick(); });
  BackBtn->on_click.Add(this, [this] { BackClick(); });
}

void EmoStateUI::Init() {
  LetterManager::Instance()->LoadLetterTask(1);
  MaxProgress = LetterManager::Instance()->GetTaskEmotionsLength() + 1;
  MidProgress = MaxProgress / 2;
  Progress->SetSize({BackProgress->Size().x / MaxProgress, 16.3f});
  ProgressBackImg = Progress->Get<Image>();
}

void EmoStateUI::InitPage(int pages) {
  OwnStateId = static_cast<int>(sumpageitembacks.size()) / 2;
  nowpageitembacks = ShowMiddleRun(sumpageitembacks, pages);
  CursorTo(0);
}

void EmoStateUI::CursorTo(int i) {
  // The markers may not have been lined up yet.
  RebuildLayout(node());
  const Vec2 marker(nowpageitembacks.at(i)->WorldPosition());
  tween::MoveLocalX(cursor, cursor->Parent()->WorldToLocal(marker).x, kSlideSeconds);
}

void EmoStateUI::MoveProgressTo(int state, const std::string& name, int target) {
  // With 5 positions the middle is 2. On a track 500 wide, state 4 puts the marker at 500 / 5 * (4
  // - 2) = 200, and state 2 at 0.
  tween::MoveLocalX(Progress, BackProgress->Size().x / MaxProgress * (state - MidProgress), kSlideSeconds);
  TargetId = target;
  OwnStateId = state;
  ProgressStateText->SetText(name);
  ProgressBackImg->SetColor(colors[0]);
  OpenNext();
}

void EmoStateUI::NoComple() {
  tween::MoveLocalX(Progress, 0, kSlideSeconds);
  ProgressStateText->SetText("未达成");
  ProgressBackImg->SetColor(colors[1]);
}

void EmoStateUI::CheckEnd() {
  if (LetterManager::Instance()->Page >= LetterManager::Instance()->MaxPage - 1) OpenEnd();
}

void EmoStateUI::ShowEnd(bool shown) {
  end = shown;
  NextText->SetText(end ? "结束" : "下一页");
  NextIconImg->SetSprite(icons[end]);
}

void EmoStateUI::NextClick() {
  LetterManager& letters = *LetterManager::Instance();
  if (!letters.KeptPage() || letters.Page >= letters.MaxPage - 1) return;
  if (!letters.CompleteTask) {
    letters.SavePageData();
    ++letters.Page;
    letters.letterui->OpenErrorPage();
    CursorTo(letters.Page);
    CloseNext();
    // The first letter hides Back, which is the only way off this page.
    return OpenBack();
  }

  // The target is checked before anything changes, so a bad row leaves the player on an intact
  // page.
  if (!letters.FindLetter(TargetId)) return;
  // Must come before NextPage raises Page and before LastStateId is overwritten, since it needs
  // the old values.
  MapLineManager::Instance()->CreatMapLine(letters.Page - 1, LastStateId, letters.Page, OwnStateId);
  letters.SavePageData();
  letters.Recycle();
  letters.NextPage(TargetId);
  letters.LoadLetterTask(TargetId);
  // Leaving page 0 with state 3 stores 3 for page 1, and BackClick reads it when the player
  // returns there from page 2.
  arrived_from_[letters.Page] = LastStateId = OwnStateId;
  MsgManager::Instance()->SendMessage(MSGInfo::TASKCOMPLETE);
  CursorTo(letters.Page);
  CheckEnd();
}

void EmoStateUI::BackClick() {
  LetterManager& letters = *LetterManager::Instance();
  // While the error page shows, the manager still holds the blocks of the page before; saving
  // would file them under the wrong page number.
  if (!letters.letterui->ErroObj->ActiveSelf()) letters.SavePageData();
  letters.Recycle();
  letters.BackPage();
  letters.LoadPageData();
  LastStateId = arrived_from_[letters.Page];
  OpenNext();
  MsgManager::Instance()->SendMessage(MSGInfo::TASKCOMPLETE);
  if (letters.KeptPage()) letters.letterui->CloseErrorPage();
  CursorTo(letters.Page);
  if (end) CloseEnd();
  MapLineManager::Instance()->HideLine(letters.Page);
}

}  // namespace dravok

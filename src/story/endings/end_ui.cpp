/*
 * Opens the ending screen and handles its buttons. Open fills in the texts and the light, reports
 * the achievement and starts the stone animation chosen by the ending's number; ThenCredits then
 * leads on to the credits and the title.
 */
#include "story/endings/end_ui.h"

#include <fmt/format.h>

#include "shell/archive/archive_manager.h"
#include "shell/host/game_base.h"
#include "shell/services/achievement_manager.h"
#include "shell/services/community.h"
#include "shell/state/game_manager.h"
#include "story/endings/ending_rules.h"

namespace dravok {

void EndUI::Started() {
  BackNodeBtn->on_click.Add(this, [this] { BackNodeOnclick(); });
  BackMainBtn->on_click.Add(this, [this] { BackMainOnclick(); });
  JoinBtn->on_click.Add(this, [this] { JoinOnclick(); });
}

void EndUI::Open(const std::string& content, int index) {
  MainText->SetText(fmt::format("结局 {}", index));
  ContentText->SetText(content);
  // Must be set before the sequence starts, because CommonMakeList reads it after the credits to
  // record the ending, and BackNodeOnclick to find the chapter.
  endindex = index;
  LightImg->SetAlpha(LightLeft(index));
  AchievementManager::OnCompleteAchieve(achievement::kEndingBase + index);
  switch (index) {
    case 4:
    case 5:
    case 7:
      StartSequence(ThenCredits(StoneRow()));
      break;
    case 8:
    case 9:
      StartSequence(ThenCredits(StoneGrows()));
      break;
    case 10:
      StartSequence(ThenCredits(StoneShrinks()));
      break;
    // Endings 1, 2, 3 and 6 come here.
    default:
      StartSequence(ThenCredits(StoneStays()));
  }
}

void EndUI::StartEnd() { StartSequence(ThenCredits(StoneRow())); }

void EndUI::BackNodeOnclick() {
  ArchiveManager::SaveToJosnFormGameData();
  // Ending 5, for example, leads back to chapter 3.
  GameManager::Instance()->EnterChapter(ChapterBefore(endindex));
}

void EndUI::BackMainOnclick() {
  ArchiveManager::SaveToJosnFormGameData();
  GameBase::LeaveToMenu();
}

void EndUI::JoinOnclick() { OpenCommunityLink(CommunityLink::kChatGroup); }

}  // namespace dravok

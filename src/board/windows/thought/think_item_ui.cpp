/*
 * Steps the game through its ways of thinking and brings one card into line. A click advances the
 * index, and SetThink stores it in GameManager before it refreshes the title, the card's labels
 * and its main text. The side list follows separately, through the messages observed in Created.
 */
#include "board/windows/thought/think_item_ui.h"

#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "board/windows/unit_ui_manager.h"
#include "engine/time/clock.h"
#include "shell/host/game_base.h"
#include "shell/state/game_manager.h"
#include "story/script/guide.h"

namespace dravok {
namespace {

constexpr float kCoolDown = 0.5f;
constexpr int kChapterOfFirstThought = 2;

void OpenHelp() { UnitUIManager::Instance()->OpenHelpUI(script::kThoughtHelp); }

}  // namespace

void ThinkItemUI::Created() {
  SideListWindow::Created();
  ObserveSideRefreshes();
  ChangeThinkBtn->on_click.Add(this, [this] { ChangeThinkClickEvent(); });
  HelpBtn->on_click.Add(this, OpenHelp);
}

void ThinkItemUI::InitData(int id, Handle<ClueItem> item) {
  ItemUIBase::InitData(id, item);
  CreateSideWind();
  StartSequence(DelayOne());
}

void ThinkItemUI::OnFristOpen() {
  if (GameBase::Instance()->Part == kChapterOfFirstThought) OpenHelp();
}

void ThinkItemUI::OnClose() {
  SideListWindow::OnClose();
  // Ends any cooldown, so the first click after reopening counts.
  next_step_time_ = 0;
  HelpCanvas->SetAlpha(0);
}

void ThinkItemUI::ChangeThinkClickEvent() {
  // After a click at 10.0, others are ignored until 10.5, which passes again.
  if (clock::Now() < next_step_time_) return;
  next_step_time_ = clock::Now() + kCoolDown;
  // Wraps after the last thought: with three, index 2 goes to 0. The list must not be empty, as
  // the remainder divides by its size.
  thinkIndex = (thinkIndex + 1) % std::ssize(GameManager::Instance()->thinks);
  SetThink(thinkIndex);
}

void ThinkItemUI::SetThink(int type) {
  GameManager& game = *GameManager::Instance();
  game.Think = type;
  thinkText->SetText(game.GetThinkName());
  // Walks a copy, so a refresh that alters the card's own list cannot upset the loop.
  for (const Handle<LabelItem>& label : Labels(m_clueitem->labelitems)) label->OnThinkRefresh(type);
  m_clueitem->SetMainText(game.ThinkTitle());
}

}  // namespace dravok

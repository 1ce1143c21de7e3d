/*
 * Fills the achievements screen from two independent requests, one for all achievements and one
 * for the player's own. OnCreateItem builds the rows and OnLoadData keeps the player's list;
 * whichever comes last leads to a MarkRows that has both. Rows and records are matched by the
 * number that IdOf reads from the display identifier.
 */
#include "shell/menu/ahievement_ui.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/node.h"
#include "framework/debug/debug_ex.h"
#include "framework/resources/resource_manager.h"
#include "shell/menu/achieve_item.h"
#include "shell/services/achievement_manager.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

constexpr Vec3 kRowScale{1.249996f, 1.249996f, 0};
constexpr float kOpenOpacity = 0.5f;

// 0, which no achievement has, when the identifier is not a number.
int IdOf(const AchievementRecord& record) {
  // from_chars leaves `id` untouched when it finds no number or one too large for an int, so the 0
  // set here is the answer in both cases.
  int id = 0;
  std::from_chars(record.display_id.data(), record.display_id.data() + record.display_id.size(), id);
  return id;
}

}  // namespace

void AhievementUI::Created() {
  TapOpenBtn->on_click.Add(this, [] { AchievementManager::OpenPage(); });
  InitData();
  if (GameManager::Instance()->platform != Platform::GameStore) AchObj->SetActive(false);
}

void AhievementUI::InitData() {
  // An answer may come after the scene has gone.
  const Handle<AhievementUI> self = this;
  AchievementManager::GetAllAchievementData([self](const AchievementList& list) {
    if (self) self->OnCreateItem(list);
  });
  AchievementManager::GetUserAchievementData([self](const AchievementList& list) {
    if (self) self->OnLoadData(list);
  });
}

void AhievementUI::OnCreateItem(const AchievementList& list) {
  for (const AchievementRecord& record : list) {
    const Handle<Node> row = ResourceManager::AllocObjectSync("Item/AchieveItem", AchPartentTr);
    row->SetScale(kRowScale);
    const Handle<AchieveItem> item = row->Get<AchieveItem>();
    item->NameText->SetText(" #  " + record.title);
    item->ContentText->SetText(" @  " + record.subtitle);
    item->Id = IdOf(record);
  }
  AllCount = static_cast<int>(list.size());
  // The player's list came first and found no rows to mark, so it is applied again now that they
  // exist.
  if (reached_) MarkRows();
}

void AhievementUI::OnLoadData(const AchievementList& list) {
  DebugEX::Log("载入数据", AchPartentTr->ChildCount(), "返回数据", list.size());
  // A copy is kept because the rows may not be there yet; OnCreateItem looks at it later.
  reached_ = list;
  MarkRows();
}

// Needs `reached_` to be set, which both callers see to. Each row is compared with the whole list,
// and a row without a fully reached record goes back to the dimmed look, so running it again is
// harmless.
void AhievementUI::MarkRows() {
  int count = 0;
  for (const Handle<AchieveItem>& item : AchPartentTr->GetAllInChildren<AchieveItem>()) {
    bool reached = false;
    for (const AchievementRecord& record : *reached_) {
      DebugEX::Log("数据循环", item->Id, IdOf(record), record.FullyReached());
      if (IdOf(record) != item->Id || !record.FullyReached()) continue;
      reached = true;
      ++count;
    }
    item->canvasGroup->SetAlpha(reached ? 1 : kOpenOpacity);
    item->reached_mark->SetActive(reached);
  }
  // With 3 reached out of 12 this reads "已完成: 3/12"; before the rows arrive it shows 0/0, if
  // AllCount is still at its default.
  OnCompleteText->SetText(fmt::format("已完成: {}/{}", count, AllCount));
}

void AhievementUI::TapOpenClick() { AchievementManager::OpenPage(); }

}  // namespace dravok

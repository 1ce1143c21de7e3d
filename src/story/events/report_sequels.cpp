#include "board/registry/unit_item_manager.h"
#include "board/tasks/task_manager.h"
#include "board/units/label_item.h"
#include "framework/camera/camera_control.h"
#include "shell/archive/archive_manager.h"
#include "shell/host/game_base.h"
#include "shell/state/game_manager.h"
#include "story/cuts/cut_ui.h"
#include "story/endings/ending_rules.h"
#include "story/events/game_event.h"
#include "story/script/chapters.h"
#include "story/script/stone.h"
#include "story/stone/stone_clue_item.h"
#include "story/typing/take_item_ui.h"

// What follows each white report: the stone comes in its white form, and leads on.
namespace dravok {
namespace {

constexpr int kFirstFragment = 4010;
constexpr int kLastFragment = 4020;

// The stone darkens, leaves the board, and `chapter` opens.
void LeadInto(int chapter, Handle<StoneClueItem> stone) {
  // The stone counts as dark from the start of its return; opened then, its window would play the chapter's end once
  // more, on a stone that the next chapter has taken away.
  stone->donttouch = true;
  stone->OnUsual([chapter, stone] {
    // The stone of the first report recycles itself; the later ones are removed from the board by their id.
    chapter == 3 ? stone->Recycle() : UnitItemManager::Instance()->DestroyClueItem(kStoneCard);
    GameEvent::Instance()->PageEvent(chapter);
  });
}

void SpeakAndLeadInto(int chapter, const script::Lines& lines, Handle<StoneClueItem> stone) {
  TakeItemUI::Instance()->TakeWhenFree(
      lines, [=] { LeadInto(chapter, stone); }, ColorType::Drak, 0.07f);
}

}  // namespace

void GameEvent::WhiteEndEvent(int id) { GameBase::Instance()->StartSequence(WhiteEndIE(id)); }

Sequence GameEvent::WhiteEndIE(int id) {
  co_await Seconds{1};
  const auto stone = UnitItemManager::Instance()->CreatWhiteStoneItem(kStoneCard);
  if (id == 3) stone->whiteStoneText->SetText(script::kLighthouseStoneCaption);
  // A tap on this stone, now or after a continue, would offer the final choice again and count the last test twice.
  if (id == 5) {
    stone->donttouch = true;
    ArchiveManager::NotSave = true;
  }
  co_await Seconds{0.5f};
  switch (id) {
    case 1:
      SpeakAndLeadInto(3, script::kReport1Sequel, stone);
      break;
    case 2:
      SpeakAndLeadInto(4, script::kReport2Sequel, stone);
      break;
    case 3:
      OpenChapter5();
      break;
    case 4:
      LeadInto(8, stone);
      break;
    case 5:
      GameBase::Instance()->StartSequence(TheEnd());
      break;
    default:
      break;
  }
}

void GameEvent::OpenChapter5() {
  GameManager::Instance()->LoadPage(5);
  TaskManager::Instance()->InitData(5);
  for (int id = kFirstFragment; id <= kLastFragment; ++id) {
    currentlabellist.push_back(UnitItemManager::Instance()->CreatLabelItem(id, kFreeSlot, "", false));
  }
  GameBase::Instance()->StartSequence(DelayEvent3());
}

Sequence GameEvent::TheEnd() {
  const auto stone = StoneClueItem::OnBoard();
  stone->OnUsual({});
  stone->donttouch = true;
  co_await Seconds{1};
  CameraControl::Instance()->DoColor(0, 1);
  co_await Seconds{2};
  stone->Recycle();
  CutUI::Instance()->DoTakeMid(EndingInterlude(GameManager::Instance()->San), false);
}

}  // namespace dravok

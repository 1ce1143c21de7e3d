/*
 * Builds a board with its windows and banners on small tables held in memory, and gives the tests
 * their shared steps: placing units, tapping them, setting tasks and reading back what shows. The
 * constructor parses the tables, builds the scene, lets the pools start and only then lists its
 * own rows. The board and the window get pointers into the fixture's vectors, so those vectors
 * must not change while the board is in use.
 */
#include "board_test.h"

#include "board/banner/pop_ui.h"
#include "board/banner/unlock_prompt_item.h"
#include "board/tasks/task_manager.h"
#include "engine/core/lifecycle.h"
#include "framework/config/config_manager.h"
#include "framework/pools/pool_manager.h"
#include "scenes/board/banners.h"
#include "scenes/board/board.h"
#include "scenes/board/letter_window.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"
#include "scenes/story/memory_panel.h"
#include "scenes/story/monologue_bubble.h"
#include "scenes/templates.h"
#include "story/events/game_event.h"
#include "story/memory/memory_base_ui.h"

namespace dravok {
namespace {

constexpr std::string_view kCards = R"(
1|开端|0|第一句|0
2|记录|3||1
3|同事|0|一句|0
10|八个字的事件标题|0|一句|0
11|思绪|2||0
13|两端|101||0
14|便条|0|一句|301,302
206|背包|3||1
304|名册|3||2
308|日志|3||1
702|门|3||1
704|深处的门|3||1
)";

constexpr std::string_view kLabels = R"(
201|背包||
202|失踪的人||
301|工牌||key&4&3&8&1
302|十个字那么长的线索名|2/305&3/306|
303|丙||
305|怀疑||
306|思索||
701|门禁||key&Z&U&D&A
)";

// Passages show without brackets and number. Those numbered 1 give way to a linked label's name:
// 某物 becomes 背包 once label 201 is linked.
constexpr std::string_view kDocuments = R"(
1|只剩[1某物]。\n又是[1某物]，[4别的]。
2|[1编号]
312|十点
)";

template <class Row>
void List(const std::vector<Row>& rows, std::map<int, const Row*>& by_id) {
  by_id.clear();
  // The map points to the rows and copies nothing; of two rows with one ID the later wins.
  for (const Row& row : rows) by_id[row.ID] = &row;
}

}  // namespace

BoardTest::BoardTest(EngineOptions options)
    : EngineTest(std::move(options)),
      cards_(ParseTable<ClueItemCfg>(kCards)),
      labels_(ParseTable<LabelItemCfg>(kLabels)),
      documents_(ParseTable<LetterItemDataCfg>(kDocuments)) {
  ResetSingletons();
  RegisterTemplates();
  Node& scene = kit::AddBox(Root(), "Scene", kit::Whole());
  Lifecycle::Build(scene, [&] {
    board = BuildBoard(kit::AddBox(scene, "Board", kit::Whole()));
    ui = BuildWindowDispatcher(scene);
    ui->memorybaseui = BuildMemoryPanel(scene);
    ui->LetterItemUI = letter = BuildLetterWindow(scene);
    letter->node().CreateWhileHidden();
    BuildBoardBanner(scene);
    ui->unlockPromptItem = BuildUnlockBanner(scene);
    BuildMonologueBubble(scene);
  });
  threads = LineUnitManager::Instance();
  // The pool's start is a sequence and needs frames to run, hence the steps before the tables are
  // listed.
  board->StartSequence(PoolManager::Instance()->Init(board));
  Step(3);
  List(cards_, board->clueitemcfgs);
  List(labels_, board->labelItemCfgs);
  List(documents_, letter->letterItemDataCfgs);
  // The tutorial's first card has been read, so a first tap only selects.
  GameEvent::Instance()->AlreadyCompleteEvent = {10000};
}

Handle<ClueItem> BoardTest::Card(int id, Vec3 pos) {
  const auto card = board->CreatClueItem(id, pos);
  Wait(0.6f);
  return card;
}

Handle<LabelItem> BoardTest::Label(int id, Vec3 pos) {
  const auto label = board->CreatLabelItem(id, pos);
  Wait(0.8f);
  return label;
}

void BoardTest::Link(Handle<ItemUnit> first, Handle<ItemUnit> second) {
  Tap(first->node());
  Tap(second->node());
  Wait(0.5f);
}

// Two taps on the same card: the first selects it and the second opens it, so it must not be
// selected beforehand.
void BoardTest::Open(Handle<ClueItem> card) { Link(card, card); }

void BoardTest::SetTasks(std::string_view table) {
  // The assignment ends the rows that the manager still points to, so its list is cleared and
  // refilled before `InitData` runs.
  tasks_ = ParseTable<TaskCfg>(table);
  TaskManager& manager = *TaskManager::Instance();
  manager.takecfgs.clear();
  for (const TaskCfg& task : tasks_) manager.takecfgs.push_back(&task);
  manager.InitData(1);
}

std::vector<int> BoardTest::Ids(const UnitItemManager::Units& units) {
  std::vector<int> ids;
  for (const auto& entry : units) ids.push_back(entry.first);
  std::ranges::sort(ids);
  return ids;
}

int BoardTest::UnitsOnBoard() const {
  return board->ClueItemParentTr->ChildCount() + board->LabelItemParentTr->ChildCount();
}

std::string BoardTest::Banner() {
  // An empty result means that the banner is hidden; its text is read only while it is active,
  // because a hidden one may still hold its last message.
  const PopUI& banner = *Root().GetAllInChildren<PopUI>().at(0);
  return banner.PopObj->ActiveSelf() ? banner.ContentText->GetText() : "";
}

}  // namespace dravok

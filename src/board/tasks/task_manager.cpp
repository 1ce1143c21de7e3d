/*
 * Finds the task that a card's linked labels satisfy. `Init` gathers pointers to the config rows
 * and `InitData` narrows them to one page, so both must run, in that order, before a query. A
 * query filters that page by card id and labels, drops the shorter tasks, and lets `LastAllowed`
 * choose by the thought state.
 */
#include "board/tasks/task_manager.h"

#include <algorithm>

#include "board/units/clue_item.h"
#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "framework/debug/debug_ex.h"
#include "framework/utils/math_g.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

bool IsThought(const std::string& entry) { return entry.find('s') != std::string::npos; }

// Later rows win, as the loop runs on after a match: with thought state 2 and tasks needing 0, 2
// and 3, the second is chosen.
const TaskCfg* LastAllowed(const TaskManager::Tasks& tasks) {
  const int think = GameManager::Instance()->Think;
  const TaskCfg* chosen = nullptr;
  for (const TaskCfg* task : tasks) {
    const int needed = TaskManager::GetThinkTaskState(task);
    DebugEX::Log("dd", needed, think);
    if (needed == 0 || needed == think) chosen = task;
  }
  return chosen;
}

}  // namespace

void TaskManager::Init() {
  takecfgs.clear();
  for (const TaskCfg& row : ConfigManager::GetConfigList<TaskCfg>()) takecfgs.push_back(&row);
}

void TaskManager::InitData(int page) {
  // Starts again from the full list, so that rows removed for an earlier page come back.
  Nowpagetaskcfgs = takecfgs;
  std::erase_if(Nowpagetaskcfgs, [page](const TaskCfg* task) { return task->Page != page; });
}

const TaskCfg* TaskManager::GetTask(Handle<ClueItem> clueitem) const {
  const Tasks tasks = GetTaskState(clueitem);
  DebugEX::Log("获取到的任务数量是", static_cast<int>(tasks.size()));
  return LastAllowed(tasks);
}

const TaskCfg* TaskManager::GetTaskFormLetter(Handle<ClueItem> clueitem, int letterdataid) const {
  Tasks tasks = GetTaskState(clueitem);
  std::erase_if(tasks, [&](const TaskCfg* task) { return MathG::ToInt({task->Arg}) != std::vector{letterdataid}; });
  return LastAllowed(tasks);
}

TaskManager::Tasks TaskManager::GetTaskState(Handle<ClueItem> item) const {
  return GetCompleteTasks(item->ID, item->Getm_unitIds());
}

TaskManager::Tasks TaskManager::GetCompleteTasks(int clueid, const std::vector<int>& labels) const {
  DebugEX::Log("task -?", clueid, "task ->", labels);
  Tasks satisfied;
  int most_labels = 0;
  for (const TaskCfg* task : Nowpagetaskcfgs) {
    if (task->CuleID != clueid) continue;
    DebugEX::Log(task->CuleID);
    // A "0" task needs no link and leaves `most_labels` alone. Its length is 1, so it drops out
    // once a task with two labels holds.
    if (task->Task.size() == 1 && task->Task.front() == "0") satisfied.push_back(task);
    if (!ContainArray(task->Task, labels)) continue;
    satisfied.push_back(task);
    // With labels 5 and 7 linked, the tasks {5}, {5, 7} and {5, s2} all hold and the maximum is 2,
    // so just {5} is dropped below.
    most_labels = std::max(most_labels, static_cast<int>(MathG::ToInt(task->Task).size()));
  }
  DebugEX::Log("task yes result", static_cast<int>(satisfied.size()));
  // A thought state counts towards a task's length, so such a task stands beside one with a label more.
  return GetMaxCompleteTasks(std::move(satisfied), most_labels);
}

TaskManager::Tasks TaskManager::GetMaxCompleteTasks(Tasks datas, int max) {
  std::erase_if(datas, [max](const TaskCfg* task) { return std::ssize(task->Task) < max; });
  return datas;
}

TaskManager::Tasks TaskManager::GetMaxCompleteTasks(const Tasks& datas) {
  int longest = 0;
  for (const TaskCfg* task : datas) longest = std::max(longest, static_cast<int>(task->Task.size()));
  return GetMaxCompleteTasks(datas, longest);
}

bool TaskManager::ContainArray(const std::vector<std::string>& array, const std::vector<int>& labels) {
  const std::vector<int> ids = MathG::ToInt(array);
  DebugEX::Log(ids, labels);
  // Pairs are counted, not ids: a row with no label id always holds.
  std::size_t pairs = 0;
  // For ids {5, 7}, labels {5, 7, 9} give two pairs and pass, while {5, 9} give one and fail.
  for (const int id : ids) pairs += std::ranges::count(labels, id);
  return pairs >= ids.size();
}

int TaskManager::GetThinkTaskState(const TaskCfg* item) {
  const auto entry = std::ranges::find_if(item->Task, IsThought);
  // Reads the one character after the first, so "s2" gives 2 and a state must be a single digit.
  return entry == item->Task.end() ? 0 : entry->at(1) - '0';
}

bool TaskManager::ContainThink(const TaskCfg* item) { return item && std::ranges::any_of(item->Task, IsThought); }

}  // namespace dravok

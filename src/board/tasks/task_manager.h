#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "framework/core/singleton.h"

namespace dravok {

class ClueItem;
struct TaskCfg;

// Knows the deductions that the current chapter recognises, and answers which of them a card's links satisfy. A
// task's entries are label ids, at most one thought state ("s2"), or the single "0" for a task that needs no label.
class TaskManager : public Singleton<TaskManager> {
 public:
  using Tasks = std::vector<const TaskCfg*>;

  Tasks takecfgs;
  Tasks Nowpagetaskcfgs;

  void Init();
  void InitData(int page);

  // Of the longest satisfied tasks, the last that the thought state allows; null when there is none.
  const TaskCfg* GetTask(Handle<ClueItem> clueitem) const;
  // The same among the tasks of one document.
  const TaskCfg* GetTaskFormLetter(Handle<ClueItem> clueitem, int letterdataid) const;

  Tasks GetTaskState(Handle<ClueItem> item) const;
  Tasks GetCompleteTasks(int clueid, const std::vector<int>& labels) const;
  static Tasks GetMaxCompleteTasks(Tasks datas, int max);
  static Tasks GetMaxCompleteTasks(const Tasks& datas);
  static bool ContainArray(const std::vector<std::string>& array, const std::vector<int>& labels);
  // 0 for a task that holds in every thought state.
  static int GetThinkTaskState(const TaskCfg* item);
  static bool ContainThink(const TaskCfg* item);
};

}  // namespace dravok

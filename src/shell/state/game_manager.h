#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "framework/core/singleton.h"
#include "shell/state/platform.h"

namespace dravok {

class ClueItem;
class ItemUnit;
struct TaskCfg;

enum class Memory { Shallow = 0, Deep = 1 };

// Where the game stands: the story's stage, the investigator's state of mind, and what the menu asks the game scene to
// load. It lives as long as the process, and the rest of the game reads and writes its fields directly.
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int kChapterCount = 8;
  static constexpr int kSizeCount = 4;

  // --- The state of mind
  Handle<ClueItem> thinkitem;  // The thought card on the board.
  int Think = 0;               // An index into `thinks`.
  const std::array<std::string, 5> thinks{"Null", "观察", "怀疑", "思索", "混乱"};
  std::map<int, int> ThinkUpdateLeabel;
  float San = 0;
  Memory memory = Memory::Shallow;

  // --- Load requests, which each way into the game scene sets
  bool b_loadpage = false;  // Open chapter `loadpage`.
  int loadpage = 0;
  bool b_loadgame = false;  // Restore the level archive.

  // --- The story
  int _page = 0;                                  // The highest chapter reached.
  std::vector<Handle<ItemUnit>> m_way_itemunits;  // The subway map's route labels.
  bool b_white = false;                           // White report `whiteindex` is open.
  int whiteindex = 0;
  int MainStep = 0;     // The chapter times 100, plus the stage within it.
  int Step = 0;         // The line within the stage's hints, from 1.
  float _cluetime = 0;  // The clock card's hour times 100, plus its minute.

  // --- From the menu's start-up
  bool DebugMode = false;
  bool MaxAd = false;
  Platform platform = Platform::None;
  bool Login = false;
  bool haveach = false;  // The menu has shown a rare stone in this run.
  bool isNobox = false;  // The menu has shown the empty box in place of the stone.

  // --- The board's size
  static inline const std::string SIZEKEY = "Size";
  int Size = 0;  // An index into the three tables.
  static constexpr std::array<float, kSizeCount> UnitSizeVal{1.0f, 1.2f, 1.3f, 1.4f};
  static constexpr std::array<float, kSizeCount> MemorySizeVal{0.7f, 0.8f, 0.9f, 1.0f};
  static constexpr std::array<float, kSizeCount> MemorySynValY{-1100, -950, -850, -750};
  // Nothing when no size is stored, or one that the tables do not have.
  static std::optional<int> StoredSize();

  void SetStep(int main_step, int step) {
    MainStep = main_step;
    Step = step;
  }
  int MaxPart() const { return _page; }
  void SetMaxPart(int page) { _page = page; }
  float Cluetime() const { return _cluetime; }
  void SetCluetime(float time) { _cluetime = time; }
  float AmountPercentage() const { return _amountpercentage; }
  void SetAmountPercentage(float percentage) { _amountpercentage = percentage; }

  // Enters a chapter in the state alone.
  void LoadPage(int page);
  // Enters a chapter and plays its set-up.
  void LoadGamePart(int page);

  // What a playthrough forgets before the game scene loads: each starts from the sanity, story step, layer, clock and
  // timeline nodes of a new process.
  void NewGame();
  void ContinueGame();

  // The three ways into the game scene: each sets the load requests, resets as above and loads the scene.
  void EnterNewGame();
  void EnterSavedGame();
  void EnterChapter(int page);

  const std::string& GetThinkName() const { return thinks.at(Think); }
  // As the thought card and the side labels show it.
  std::string ThinkTitle() const { return "思绪:" + GetThinkName(); }
  int GetThink() const { return Think; }
  int GetThinkIndex(const TaskCfg* task) const;
  const TaskCfg* GetThinkTask() const;
  void InitThinkItem(Handle<ClueItem> item) { thinkitem = std::move(item); }
  void InitThinkUpdateLabelData(int /*page*/) { ThinkUpdateLeabel = {{102, 104}}; }
  void UpdateThinkId(int /*id*/) {}

 private:
  void ForgetPlaythrough();
  void StartFresh();

  float _amountpercentage = 0;
};

}  // namespace dravok

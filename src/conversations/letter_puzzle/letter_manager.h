#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/config/table_rows.h"
#include "framework/core/manager.h"

namespace dravok {

class EmoStateUI;
class LetterItem;
class LetterLayout;
class LetterUI;

// The values of a letter's `Types`.
namespace line_kind {
inline constexpr int kFixed = 0, kExchange = 1, kSwitch = 2, kJoin = 3;
}

// The rules of the letter puzzle, in which the player rewords a letter page by page until it has a feeling. It holds
// the tables, the state of each page and the check that names the feeling. Nothing of it is saved.
//
// A line's key is its index in the letter. The join fragment has a key but no row of its own, so the lines after it
// stand one row above their keys.
class LetterManager : public Manager<LetterManager> {
 public:
  using Registry = std::map<int, Handle<LetterItem>>;

  std::vector<Letter_1Cfg> lettercfgs;
  std::vector<SwitchLetterCfg> switchLetterCfgs;
  std::vector<LetterTaskCfg> letterTaskCfgs;
  std::vector<const LetterTaskCfg*> NowletterTaskCfgs;
  int ID = 0;
  const BaseLetterData* lettercfg = nullptr;
  Handle<LetterUI> letterui;
  Handle<EmoStateUI> emostateui;
  // The state of the page in hand, each with what the pages were left with: the blocks by the key where they stand,
  // the wording that each switch shows, and the fragment.
  Registry LetterItemDic;
  std::map<int, Registry> LetterPageItemData;
  std::map<int, int> SwitchLetteritemdic;
  std::map<int, std::map<int, int>> LetterPageSwitchData;
  Handle<LetterItem> joinLetterItem;
  std::map<int, Handle<LetterItem>> LetterPageJoinData;
  std::map<int, Handle<LetterLayout>> LetterPage;
  int MaxPage = 0;
  int Page = 0;
  bool CompleteTask = false;

  // Sets the mode up at once; the sequence adds nothing.
  Sequence Init(Handle<Component> host) override;
  void InitData(int level);

  // --- Tables. Letters and switches go by their row's position, from 1. A bad letter number, or a letter with a line
  // that cannot be shown, is logged and gives null; the switches of a letter that is given can all be loaded.
  const BaseLetterData* FindLetter(int id) const;
  const BaseLetterData* LoadLetter(int id);
  const SwitchLetterCfg* LoadSwitchLetterItem(int id) const;
  int GetNowPage() const { return lettercfg->Page; }

  // --- Tasks
  void LoadLetterTask(int letterid);
  int GetTaskNodeNum(int letterid) const;
  int GetTaskEmotionsLength() const { return static_cast<int>(NowletterTaskCfgs.size()); }
  // The last task that holds, or null.
  const LetterTaskCfg* GetTaskComplete() const;
  void DealTaskComplete();
  // "c2-4": block 2 stands no lower than block 4. "s1-2": switch 1 shows wording 2. "j3-0": the fragment is on line 3.
  bool HnadleLetterTask(const std::vector<std::string>& conditions) const;
  bool GetDirectionItem(int x, int y) const;
  bool GetDirectionItemToUp(int x, int y) const { return !GetDirectionItem(x, y); }

  // --- The page in hand
  int GetSwitchLeterData(int id) const;
  void AddSwitchLeterData(int id, int index) { SwitchLetteritemdic[id] = index; }
  void AlterSwitchLeterData(int id, int index);
  void AddLetterItemData(int key, Handle<LetterItem> block) { LetterItemDic.emplace(key, block); }
  void RemoveLetterItemData(int key) { LetterItemDic.erase(key); }
  Handle<LetterItem> GetLetterItemData(int key) const;
  int GetLetterItemDataCount() const { return static_cast<int>(LetterItemDic.size()); }
  // The key that a back slot stands for.
  int KeyUnder(const Node& slot) const;
  void ExChangeLetterItem(int a, int b);
  void ChangeLetterItem(int from, int to);
  void JoinLetterItem(int a, int b);
  void ResetJoinLetterItem(int key);
  void AlertJoinLetterItem(Handle<LetterItem> fragment) { joinLetterItem = fragment; }
  bool ContainJoinLetter(int key) const;
  void ModifyLetterImageRaycast(bool on);

  // --- Turning pages
  void SavePageData();
  void LoadPageData();
  void Recycle();
  void NextPage(int targetid);
  void BackPage();
  // Empty for a page that was never built.
  Handle<LetterLayout> KeptPage() const;

 private:
  bool Holds(const std::string& condition) const;
  // Null for a number without a row or for a row without wordings.
  const SwitchLetterCfg* SwitchRow(int id) const;
};

}  // namespace dravok

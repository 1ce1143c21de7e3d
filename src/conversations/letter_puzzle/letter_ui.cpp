/*
 * Builds and shows the letter's pages from pooled blocks and back slots. Started waits before it
 * loads letter 1. From then on LoadLetter is the way in: it asks LetterManager for the letter,
 * then either restores the page kept under the current page number or fills one line by line. The
 * pages are separate nodes, but they share one row of back slots, so the number of slots in sight
 * is set again at each load. letterlayout and pageobj always come from the manager's kept page
 * through BackLetter.
 */
#include "conversations/letter_puzzle/letter_ui.h"

#include "conversations/letter_puzzle/emo_state_ui.h"
#include "conversations/letter_puzzle/error_page.h"
#include "conversations/letter_puzzle/letter_item.h"
#include "conversations/letter_puzzle/letter_layout.h"
#include "conversations/letter_puzzle/letter_manager.h"
#include "engine/time/timed_work.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/pools/pool_manager.h"

namespace dravok {

void LetterUI::Started() {
  errorPage = ErroObj->Get<ErrorPage>();
  CallAfter(this, 1, [this] { TTT(); });
}

void LetterUI::TTT() {
  DebugEX::Log("载入信件数据", 1);
  LoadLetter(1);
}

void LetterUI::LoadLetter(int id) {
  LetterManager& letters = *LetterManager::Instance();
  const BaseLetterData* letter = letters.LoadLetter(id);
  if (!letter) return;
  id == 1 ? emostateui->CloseBack() : emostateui->OpenBack();

  const Handle<LetterLayout> kept = letters.KeptPage();
  const int lines = static_cast<int>(letter->Contents.size());
  // A kept page is reused only for the letter that it was stamped with. If it is stamped 3, letter
  // 3 brings its old state back, while letter 4 has it emptied and filled again.
  if (kept && kept->LetterID == id) {
    DebugEX::Log("检测到是返回上一页的状态");
    letters.LoadPageData();
    BackLetter();
  } else {
    CreatLetterPage(!kept);
    for (int i = 0; i < lines; ++i) {
      const Handle<LetterItem> block =
          CreatLetterItem(i, letter->Contents[i], letter->Types[i], letter->Itemid[i], pageobj);
      // An entry that already exists is not replaced, so the keys of the page before must have
      // left LetterItemDic by now.
      letters.AddLetterItemData(i, block);
      // Each block's own call, so that it fades in even if the page is turned before that.
      CallAfter(block, 1 + 0.1f * i, [block] { block->Open(); });
    }
  }
  pageobj->SetActive(true);
  // The fragment has no back slot: six lines with a fragment show five. This has to follow the
  // building or restoring of the blocks, when joinLetterItem belongs to this page.
  RefreshBackItem(letters.joinLetterItem ? lines - 1 : lines);
  letterlayout->Init();
  MsgManager::Instance()->SendMessage(MSGInfo::TASKCOMPLETE);
  letterlayout->RefreshLayout(true);
}

void LetterUI::CreatLetterPage(bool init) {
  LetterManager& letters = *LetterManager::Instance();
  if (init) {
    letters.LetterPage[letters.Page] =
        BoxsLayoutTr->AddChild("Page" + std::to_string(letters.Page)).Add<LetterLayout>();
  }
  // Reads the page back from LetterPage, so a new one must be entered there first.
  BackLetter();
  letterlayout->RecycleChild();
  letterlayout->LetterID = letters.ID;
}

Handle<Node> LetterUI::Spawn(const std::string& path, Handle<Node> parent) {
  const Handle<Node> spawned = PoolManager::Instance()->LetterItemPool.Spawn(path);
  spawned->SetParent(parent);
  // The pool can hand out a node that is still listed from an earlier use. Dropping the old entry
  // keeps Recycle from returning it twice.
  std::erase(list, spawned);
  return list.emplace_back(spawned);
}

Handle<LetterItem> LetterUI::CreatLetterItem(int i, const std::string& text, int kind, int arg, Handle<Node> page) {
  const auto block = Spawn("Item/LetterItem", page)->Get<LetterItem>();
  CreatBackItem(i, kind);
  block->node().name = "Block" + std::to_string(i);
  block->StateID = i;
  // A fragment at index 2 gets ID 3, the key of the line that it starts out joined to.
  // JoinLetterItem::Init copies this ID.
  block->ID = kind == line_kind::kJoin ? i + 1 : i;
  block->Type = kind;
  block->Init(text, kind, arg);
  return block;
}

void LetterUI::CreatBackItem(int i, int kind) {
  if (kind == line_kind::kJoin) return;
  DebugEX::Log("创建的back ID是", i, BoxsBackTr->ChildCount());
  // Slots left by earlier pages are used again. Five lines with the fragment at 2 and no slots yet
  // spawn at 0, 1, 3 and 4, which makes four.
  if (i >= BoxsBackTr->ChildCount()) Spawn("Item/LetterBack", BoxsBackTr);
}

void LetterUI::RefreshBackItem(int n) {
  for (int i = 0; i < BoxsBackTr->ChildCount(); ++i) BoxsBackTr->Child(i).SetActive(i < n);
}

void LetterUI::ClosePage() { pageobj->SetActive(false); }

void LetterUI::BackLetter() {
  letterlayout = LetterManager::Instance()->KeptPage();
  pageobj = letterlayout->node();
}

void LetterUI::OpenErrorPage() {
  ErroObj->SetActive(true);
  errorPage->OpenItems();
  // CloseErrorPage does not show these again; LoadLetter activates the page that it loads.
  for (const Handle<Node>& page : BoxsLayoutTr->Children()) page->SetActive(false);
}

void LetterUI::CloseErrorPage() {
  errorPage->CloseItem();
  ErroObj->SetActive(false);
}

void LetterUI::Recycle() {
  // The list is emptied before the loop, so a second call finds nothing to return.
  for (const Handle<Node>& spawned : std::exchange(list, {})) PoolManager::Instance()->LetterItemPool.Recycle(spawned);
}

}  // namespace dravok

#pragma once

#include <string>
#include <vector>

#include "framework/screens/ui_base.h"

namespace dravok {

class EmoStateUI;
class ErrorPage;
class LetterItem;
class LetterLayout;

// The screen of the letter itself. It builds a page the first time that it is turned to, and keeps it.
class LetterUI : public UIBase {
 public:
  static inline const std::string kName = "LetterUI";

  // The parents of the pages and of the back slots.
  Handle<Node> BoxsLayoutTr;
  Handle<LetterLayout> letterlayout;
  Handle<Node> BoxsBackTr;
  Handle<EmoStateUI> emostateui;
  Handle<Node> ErroObj;
  Handle<ErrorPage> errorPage;
  // Every block and back slot that was spawned.
  std::vector<Handle<Node>> list;
  Handle<Node> pageobj;

  // Shows letter `id` on the current page.
  void LoadLetter(int id);
  // A new page, or the kept one emptied.
  void CreatLetterPage(bool init);
  Handle<LetterItem> CreatLetterItem(int i, const std::string& text, int kind, int arg, Handle<Node> page);
  void CreatBackItem(int i, int kind);
  void RefreshBackItem(int n);
  void ClosePage();
  void BackLetter();
  void OpenErrorPage();
  void CloseErrorPage();
  void Recycle();

 private:
  void Started() override;
  void TTT();
  Handle<Node> Spawn(const std::string& path, Handle<Node> parent);
};

}  // namespace dravok

#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/screens/ui_base.h"

namespace dravok {

// The bar under the letter: the feeling that the page has now, a marker for each page, and the buttons that turn them.
class EmoStateUI : public UIBase {
 public:
  static inline const std::string kName = "EmoStateUI";

  Handle<Button> NextBtn;
  Handle<Button> BackBtn;
  Handle<Node> NextObj;
  Handle<Node> BackObj;
  // The marker and its track.
  Handle<Node> Progress;
  Handle<Node> BackProgress;
  Handle<Image> ProgressBackImg;
  Handle<Text> ProgressStateText;
  // The positions on the track, and the one in its middle.
  int MaxProgress = 1;
  int MidProgress = 0;
  // The letter that the feeling leads to.
  int TargetId = 0;
  // Of the marker: with a feeling, and without.
  std::array<Color, 2> colors;
  // Of Next: onward, and the end.
  std::array<Sprite, 2> icons;
  // All page markers, and those in use.
  std::vector<Handle<Node>> sumpageitembacks;
  std::vector<Handle<Node>> nowpageitembacks;
  Handle<Node> cursor;
  Handle<Text> NextText;
  Handle<Image> NextIconImg;
  bool end = false;
  // The feeling chosen on the page before, and the one shown now.
  int LastStateId = 0;
  int OwnStateId = 0;

  void Init();
  void InitPage(int pages);
  void CursorTo(int i);
  void MoveProgressTo(int state, const std::string& name, int target);
  void NoComple();
  void OpenNext() { NextObj->SetActive(true); }
  void CloseNext() { NextObj->SetActive(false); }
  void OpenBack() { BackObj->SetActive(true); }
  void CloseBack() { BackObj->SetActive(false); }
  void CheckEnd();
  void OpenEnd() { ShowEnd(true); }
  void CloseEnd() { ShowEnd(false); }
  void NextClick();
  void BackClick();
  void EndEvent() {}
  void Recycyle() { Progress->SetLocalPosition(Vec2(0, 0)); }

 private:
  void Created() override;
  void Started() override { Init(); }
  void ShowEnd(bool shown);

  // `LastStateId` as it was on each page, for going back.
  std::map<int, int> arrived_from_;
};

}  // namespace dravok

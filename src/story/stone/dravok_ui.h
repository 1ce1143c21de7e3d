#pragma once

#include <array>
#include <map>
#include <string>

#include "board/windows/item_ui_base.h"
#include "engine/widgets/text.h"
#include "story/script/lines.h"

namespace dravok {

class ItemBackUI;
class TextTool;

// The dark stone's window. Touching the stone cannot be taken back: it shows the chapter's vision, a line for each tap,
// and then ends the chapter.
class DravokUI : public ItemUIBase {
 public:
  static constexpr Vec3 kStoneScale{2, 2, 0};

  Handle<Button> TouchBtn;
  // What goes when the stone is touched.
  Handle<CanvasGroup> itemcanvasgroup;
  Handle<Text> StoneText;
  Handle<ItemBackUI> itembackui;
  // The stone with all that belongs to it, and the light around it.
  Handle<CanvasGroup> StoneCanvas;
  Handle<CanvasGroup> StoneParentCanvas;
  Handle<Node> StoneObj;
  // The ripples that spread from a touch.
  std::array<Handle<Node>, 2> StoneObjs;

  // The panel of the typed line.
  Handle<Node> TakeObj;
  Handle<CanvasGroup> takecavasgroup;
  Handle<TextTool> textTool;
  Handle<Button> NexttakeBtn;
  // The visions by chapter, and the one that follows chapter 7's.
  std::map<int, script::Lines> midtakedic;
  script::Lines takes;
  int takeindex = 0;
  Action endEvnet;

  void Init();
  void InitData(int id, Handle<ClueItem> item) override;
  void OnTouchClick();
  void DoTake(int id);
  // Types a line that is no part of a vision.
  void DoTake(const std::string& take);
  void TakeMide(const script::Lines& lines, Action endaction);
  void DoTakeText(const std::string& take);
  void NextBtnEvent();
  void TakeEndEvent(int id);
  void CloseThis();
  void Recycle();
  void RecycleData() { takeindex = 0; }

 private:
  void Created() override;
  void Ripple();
  void EndChapter1();
  // Darkens the background, then lets the board show through and runs `action`.
  void RevealBoard(Action action);
};

}  // namespace dravok

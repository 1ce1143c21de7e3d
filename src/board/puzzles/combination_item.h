#pragma once

#include <array>
#include <string>

#include "board/units/item_unit.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

class ClueItem;

// The video chip. It takes no lines: the player drags it into an event card, where it docks, and a second tap on it
// shows that card's recording.
class CombinationItem : public ItemUnit, public DragHandler {
 public:
  Handle<Text> MainText;
  Handle<Text> StateText;
  Handle<Button> Btn;
  bool select = false;
  Handle<CanvasGroup> canvasGroup;
  // The card that the chip sits in.
  Handle<ClueItem> ownclue;
  Handle<Image> signimg;
  // Not inserted, inserted.
  std::array<Color, 2> signcolors;

  void InitData(const std::string& content) { SetMainText(content); }
  void SetMainText(const std::string& main) { MainText->SetText(main); }
  void OnCreat() override;
  void ChangeSelectState() override;
  void ChangeNormalState() override;

  void BtnOnClick();
  void OnClick() {}
  void OnSelectClick();
  void InsertState();
  void NormalState();

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;
  void ModifRaycast(bool open) { SelectImg->catches_pointer = open; }

 private:
  void Created() override;
  void Tick() override;
  void Leave() override;
  // Back onto the board, at its place on screen, and out of its card.
  void Undock();
  void TakeOut();

  Vec2 offset{0, 0};
  // The card under the pointer during a drag.
  Handle<ClueItem> currentclueitem;
  Tween docking_;
};

// A base for further kinds of chip.
class CombinationBase : public Component {
 public:
  Handle<Text> MainText;
  Handle<Text> StateText;
  Handle<Button> Btn;
  bool select = false;

  virtual void BtnOnClick() {}

 private:
  void Started() override {
    Btn->on_click.Add(this, [this] { BtnOnClick(); });
  }
};

}  // namespace dravok

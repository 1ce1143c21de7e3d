#pragma once

#include "board/units/clue_item.h"
#include "engine/render/material.h"

namespace dravok {

enum class StoneType { Black, White };

// The Dravok stone as a card of the board. Dark, it opens like any card; white, it ignores the player. Turning white
// is how a chapter ends: the stone speaks, leaves, and a report opens. In the last chapter a tap asks for the final
// choice. Its `SelectImg` is the stone's picture.
class StoneClueItem : public ClueItem {
 public:
  // For the title and for the picture.
  Material drakmaterial;
  Material drakstonmaterial;
  Handle<Text> whiteStoneText;
  // The card's edge, and its colours: normal, selected.
  Handle<Image> Frame;
  std::array<Color, 2> framecolors;
  StoneType stoneType = StoneType::Black;
  bool donttouch = false;

  // The stone that is on the board; empty while there is none.
  static Handle<StoneClueItem> OnBoard();

  void Init(int id, bool isthink) override;
  // Turns white, running the chapter's event on the way.
  void OnDrak(Action action) override;
  // Turns dark again.
  void OnUsual(Action action) override;
  void OnReycleEnd() override;
  void BtnOnClick() override;
  void ChangeSelectState() override;
  void ChangeNormalState() override;
  // Its picture, which it selects by, stands inside its card.
  Rect Covers() const override;

  void ToWhiteStone();
  // The glow goes out while a label hovers over the stone, and comes back.
  void OnStateDrakChange();
  void OnStateWhiteChange();
  void DoEvent();

 private:
  void Leave() override;
  Tween ShowCaption();

  // Every label that flies into the stone turns it white anew, but it speaks once: its words wait for a busy bubble,
  // and would otherwise come, and open the report, once for each label.
  bool spoken_ = false;
};

}  // namespace dravok

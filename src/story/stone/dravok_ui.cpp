/*
 * Plays a vision over the stone's window and then hands the player back to the board or on to a
 * cut. A touch picks the vision by chapter, and its lines are typed one at a time, the next button
 * moving takeindex forward. When the lines run out, the stored end action fades the panel and
 * branches by id; chapter 7 chains into a second vision there. Closing restores part of the
 * window's look, and InitData restores the rest at the next opening.
 */
#include "story/stone/dravok_ui.h"

#include <utility>

#include "board/registry/unit_item_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "engine/time/tween.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_control.h"
#include "shell/host/game_base.h"
#include "story/cuts/cut_ui.h"
#include "story/script/stone.h"
#include "story/stone/item_back_ui.h"
#include "story/stone/stone_clue_item.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

constexpr int kAfterChapter7 = 702;

void WhitenStone() { StoneClueItem::OnBoard()->OnDrak(nullptr); }

// Each label that arrives turns the stone white.
void FeedLabelsToStone() {
  UnitItemManager& board = *UnitItemManager::Instance();
  board.MoveToTargetAndDestory(ItemUnitType::Label, board.LabelItemsDic, StoneClueItem::OnBoard());
}

}  // namespace

void DravokUI::Created() {
  ItemUIBase::Created();
  TouchBtn->on_click.Add(this, [this] {
    // Chapter 4, for example, has no vision, so the tap just closes the window. The check also
    // keeps at() in DoTake from throwing.
    if (!midtakedic.contains(GameBase::Instance()->Part)) return Close();
    TouchBtn->node().SetActive(false);
    CloseBtn->node().SetActive(false);
    OnTouchClick();
  });
  Init();
  NexttakeBtn->on_click.Add(this, [this] { NextBtnEvent(); });
}

void DravokUI::Init() {
  using namespace script;
  midtakedic = {{1, kStoneSequence1},
                {2, kStoneSequence2},
                {3, kStoneSequence3},
                {7, kStoneSequence7},
                {kAfterChapter7, kStoneSequence702}};
}

// A finished vision leaves the stone and its text at alpha 0, and Recycle leaves the parent
// switched off. Without these resets the next chapter's window would open blank.
void DravokUI::InitData(int id, Handle<ClueItem> item) {
  ItemUIBase::InitData(id, item);
  TouchBtn->node().SetActive(true);
  CloseBtn->node().SetActive(true);
  StoneCanvas->SetAlpha(1);
  // What the touch of an earlier chapter has faded out.
  StoneParentCanvas->node().SetActive(true);
  StoneParentCanvas->SetAlpha(1);
  StoneText->SetAlpha(1);
  itembackui->Restore();
}

void DravokUI::OnTouchClick() {
  const int chapter = GameBase::Instance()->Part;
  UnitUIManager::Instance()->CloseMemoryUI();
  tween::Fade(itemcanvasgroup, 0, 0.3f);
  AudioManager::Instance()->PlayEffic("space", 0, false);
  itembackui->DoColor(ItemBackUI::kLight, [chapter] {
    if (chapter != 1) return;
    StoneClueItem::OnBoard()->Recycle();
    UnitUIManager::Instance()->CloseBaseUI();
  });
  tween::Fade(StoneText, 0, 1);
  Ripple();
  DoTake(chapter);
}

// The stone grows from 2 to 2.24. The rings grow from the 0 that Recycle gave them; the second
// starts half a second late and ends at 4.5 seconds.
void DravokUI::Ripple() {
  tween::Scale(StoneObj, kStoneScale * 1.12f, 4);
  tween::Scale(StoneObjs[0], 1, 3);
  tween::Scale(StoneObjs[1], 1, 4).SetDelay(0.5f);
}

void DravokUI::DoTake(int id) {
  TakeObj->SetActive(true);
  takecavasgroup->node().SetActive(true);
  takecavasgroup->SetAlpha(1);
  UnitUIManager::Instance()->CloseBaseUI();
  TakeMide(midtakedic.at(id), [this, id] {
    tween::FadeAndHide(takecavasgroup, 0.5f);
    TakeEndEvent(id);
  });
}

void DravokUI::DoTake(const std::string& take) { textTool->StartTyp(take, nullptr, true, 0); }

// Starts from takeindex, which must be 0 by now. An empty list makes at() throw.
void DravokUI::TakeMide(const script::Lines& lines, Action endaction) {
  NexttakeBtn->node().SetActive(false);
  takes = lines;
  endEvnet = std::move(endaction);
  DoTakeText(takes.at(takeindex));
}

// The next button returns once the line is fully typed, so a tap cannot skip ahead of the typing.
void DravokUI::DoTakeText(const std::string& take) {
  textTool->StartTyp(take, Owned(this, [this] { NexttakeBtn->node().SetActive(true); }), true, 0);
}

void DravokUI::NextBtnEvent() {
  NexttakeBtn->node().SetActive(false);
  // With three lines, taps take the index to 1 and 2, which are typed, and then to 3, which ends
  // the vision.
  if (++takeindex < std::ssize(takes)) {
    DoTakeText(takes[takeindex]);
  } else {
    RunGuarded(Action(endEvnet));  // A copy: the end may start the next sequence.
  }
}

void DravokUI::TakeEndEvent(int id) {
  // Must come before the switch: chapter 7 starts another vision from there, and a leftover index
  // would begin it past its first line or throw.
  takeindex = 0;
  const auto into_the_white = [this] {
    CameraControl::Instance()->DoColor(2, 1);
    CloseThis();
  };
  switch (id) {
    case 1:
      EndChapter1();
      break;
    case 2:
      // The four seconds match RevealBoard, which darkens for two and fades for two, so the window
      // closes as the board comes into full view.
      tween::Fade(StoneCanvas, 0, 4).OnComplete(this, [this] { CloseThis(); });
      RevealBoard(FeedLabelsToStone);
      break;
    case 3:
      tween::Fade(StoneCanvas, 0, 4).OnComplete(this, into_the_white);
      RevealBoard(WhitenStone);
      break;
    case 7:
      StoneClueItem::OnBoard()->donttouch = true;
      // The text panel takes half a second to fade and hide. This fade must outlast it, or the
      // panel could be hidden again after DoTake has shown it for the second vision.
      tween::Fade(StoneCanvas, 0, 1).OnComplete(this, [this] { DoTake(kAfterChapter7); });
      break;
    case kAfterChapter7:
      // The stone has already faded out before this second vision, so no fade is waited for.
      into_the_white();
      RevealBoard(WhitenStone);
      break;
    default:
      break;
  }
}

// The stone fades for three seconds, then the rest for four, so the cut opens about seven seconds
// after the last tap.
void DravokUI::EndChapter1() {
  UnitItemManager::Instance()->DestroyAllClueItem();
  UnitItemManager::Instance()->DestroyAllLabelItem();
  tween::Fade(StoneParentCanvas, 0, 3).OnComplete(this, [this] {
    itembackui->DoColor(ItemBackUI::kDark);
    tween::Fade(StoneCanvas, 0, 4).OnComplete(this, [this] {
      CutUI::Instance()->OpenTakeCut(2);
      CloseThis();
    });
  });
}

// The action runs when the background starts to fade, not when it is gone. It is captured by value
// because it is called two seconds after this returns.
void DravokUI::RevealBoard(Action action) {
  itembackui->DoColor(ItemBackUI::kDark, Owned(this, [this, action] {
                        tween::Fade(itembackui->m_canvasgroup, 0, 2);
                        action();
                      }));
}

void DravokUI::CloseThis() {
  UnitUIManager::Instance()->BackGround->SetActive(false);
  canvasGroup->SetAlpha(0);
  m_clueitem->ChangeNormalState();
  UnitItemManager::Instance()->CanelAllItemUnit();
  Recycle();
  node().SetActive(false);
}

void DravokUI::Recycle() {
  itemcanvasgroup->SetAlpha(1);
  StoneObj->SetScale(kStoneScale);
  StoneParentCanvas->node().SetActive(false);
  for (const Handle<Node>& ripple : StoneObjs) ripple->SetScale(0);
}

}  // namespace dravok

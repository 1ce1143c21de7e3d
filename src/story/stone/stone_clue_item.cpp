/*
 * Runs the stone card through its dark and white states and ties the change to the story. Turning
 * white blurs the title, has the stone speak if its chapter has words, then lights the picture and
 * shows the caption. The words go through the shared speech bubble, and their end recycles the
 * card and opens the report. That path runs beside the animation, so neither waits for the other.
 * Taps are judged by stoneType, donttouch and the chapter.
 */
#include "story/stone/stone_clue_item.h"

#include <algorithm>
#include <array>

#include "board/registry/unit_item_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "engine/time/tween.h"
#include "framework/camera/camera_control.h"
#include "framework/debug/debug_ex.h"
#include "shell/host/game_base.h"
#include "story/events/story_cards.h"
#include "story/script/stone.h"
#include "story/typing/take_item_ui.h"

namespace dravok {
namespace {

// The stone's last words in each chapter, and the report that follows them.
struct StoneChapter {
  int chapter;
  // A reference to a global from another source file. Binding it here is fine whatever the
  // start-up order, since the lines are first read when the stone speaks.
  const script::Lines& lines;
  int report;
};

const std::array kStoneChapters{
    StoneChapter{.chapter = 2, .lines = script::kStoneInElevator, .report = 1},
    StoneChapter{.chapter = 3, .lines = script::kStoneInLab, .report = 2},
    StoneChapter{.chapter = 7, .lines = script::kStoneInArchive, .report = 4},
};

constexpr int kLastChapter = 8;

constexpr char kGlow[] = "_Glow";
constexpr char kFadeAmount[] = "_FadeAmount";
constexpr char kPixelateSize[] = "_PixelateSize";
constexpr char kPixelate[] = "PIXELATE_ON";
// The title is sharp on the dark stone, and a half-faded mosaic on the white one.
constexpr float kSharp = 512, kCoarse = 30, kHalfFaded = 0.5f;

}  // namespace

// Found by card id in the board's register, so the result is empty again once Leave has erased the
// entry. Check it wherever the stone may be gone.
Handle<StoneClueItem> StoneClueItem::OnBoard() {
  return UnitItemManager::Instance()->FindClueUnit(kStoneCard).As<StoneClueItem>();
}

// Starts the card dark and unspoken, whatever its last use left behind. Without the reset of
// spoken_, a reused card would turn white in silence and no report would open.
void StoneClueItem::Init(int id, bool isthink) {
  ClueItem::Init(id, isthink);
  stoneType = StoneType::Black;
  spoken_ = false;
}

// The last chapter is tested before the colour, so there a white stone still answers a tap. In
// other chapters white ignores it.
void StoneClueItem::BtnOnClick() {
  if (donttouch) return;
  if (GameBase::Instance()->Part == kLastChapter) {
    // The choice shows the stone through while it fades after a no: offered afresh then, it would take a yes that the
    // no's fade-in undoes, bringing the choice back over the narration of a stone that is gone.
    if (UnitUIManager::Instance()->TheEndChooseUI->node().ActiveInHierarchy()) return;
    UnitUIManager::Instance()->OpenTheEndChooseUI(1);
  } else if (stoneType == StoneType::Black) {
    ClueItem::BtnOnClick();
  }
}

void StoneClueItem::ChangeSelectState() {
  ClueItem::ChangeSelectState();
  Frame->SetColor(framecolors[1]);
}

void StoneClueItem::ChangeNormalState() {
  ClueItem::ChangeNormalState();
  Frame->SetColor(framecolors[0]);
}

Rect StoneClueItem::Covers() const { return ClueItem::Covers().Union(Frame->node().WorldRect()); }

// The type changes first, so taps are refused while the animation runs. The mosaic takes two
// seconds, the glow three and the caption half a second, so the action runs after about 5.5. The
// chapter's words are requested at two seconds, before the glow.
void StoneClueItem::OnDrak(Action action) {
  stoneType = StoneType::White;
  MainText->SetMaterial(drakmaterial);
  // The tween needs this sharp start, or a title already coarse would show no change.
  MainText->EditMaterial().SetKeyword(kPixelate, true).SetFloat(kPixelateSize, kSharp);
  tween::Property(MainText, kFadeAmount, kHalfFaded, 3);
  tween::Property(MainText, kPixelateSize, kCoarse, 2).OnComplete(this, [this, action] {
    DoEvent();
    SelectImg->SetMaterial(drakstonmaterial);
    tween::Property(SelectImg, kGlow, 1.f, 3).OnComplete(this, [this, action] {
      ShowCaption().OnComplete(this, action);
    });
  });
}

// The stone counts as dark from the first moment, though the glow takes three seconds to go and
// the title two more to sharpen before the action runs.
void StoneClueItem::OnUsual(Action action) {
  stoneType = StoneType::Black;
  MainText->EditMaterial().SetKeyword(kPixelate, true);
  tween::Property(MainText, kFadeAmount, kHalfFaded, 3);
  tween::Fade(whiteStoneText, 0, 1);
  tween::Property(SelectImg, kGlow, 0.f, 3).OnComplete(this, [this, action] {
    whiteStoneText->node().SetActive(true);
    CameraControl::Instance()->DoColor(0, 0.3f);
    tween::Property(MainText, kPixelateSize, kSharp, 2).OnComplete(this, action);
  });
}

// Gives the look that OnDrak ends with, without its slow tweens and without DoEvent, so nothing is
// spoken and no report opens.
void StoneClueItem::ToWhiteStone() {
  stoneType = StoneType::White;
  MainText->SetMaterial(drakmaterial);
  MainText->EditMaterial()
      .SetFloat(kFadeAmount, kHalfFaded)
      .SetKeyword(kPixelate, true)
      .SetFloat(kPixelateSize, kCoarse);
  SelectImg->SetMaterial(drakstonmaterial);
  SelectImg->EditMaterial().SetFloat(kGlow, 1);
  ShowCaption();
}

Tween StoneClueItem::ShowCaption() {
  whiteStoneText->node().SetActive(true);
  return tween::Fade(whiteStoneText, 1, 0.5f);
}

void StoneClueItem::OnStateDrakChange() {
  DebugEX::Log("黑暗状态切换了", "OnStateDrak");
  tween::Property(SelectImg, kGlow, 0.f, 0);
}

void StoneClueItem::OnStateWhiteChange() {
  DebugEX::Log("光明状态切换了", "OnStateWhite");
  tween::Property(SelectImg, kGlow, 1.f, 0);
}

void StoneClueItem::DoEvent() {
  // Chapter 3, for example, finds the lab's words and report 2; chapter 4 has no row and ends
  // here.
  const auto row = std::ranges::find(kStoneChapters, GameBase::Instance()->Part, &StoneChapter::chapter);
  if (row == kStoneChapters.end() || spoken_) return;
  // Set before the words are queued, because they may wait for the bubble while further labels
  // arrive.
  spoken_ = true;
  const Action open_report = Owned(this, [this, report = row->report] {
    Recycle();
    UnitUIManager::Instance()->OpenWhiteReporItemUI(report);
  });
  TakeItemUI::Instance()->TakeWhenFree(row->lines, open_report, ColorType::Drak, 0.09f);
}

void StoneClueItem::Leave() {
  // Erased by hand so that OnBoard stops finding a card that is leaving.
  UnitItemManager::Instance()->ClueItemsDic.erase(kStoneCard);
  ClueItem::Leave();
  // Undoes the lock set after chapter 7's vision, which Init does not clear.
  donttouch = false;
}

void StoneClueItem::OnReycleEnd() {
  MainText->ClearMaterial();
  SelectImg->SetMaterial(drakstonmaterial);
  // The caption must be back at 0 for the next ShowCaption to fade it in.
  whiteStoneText->SetAlpha(0);
  whiteStoneText->node().SetActive(false);
}

}  // namespace dravok

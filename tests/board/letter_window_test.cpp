/*
 * Opens the letter window, the unlock banner and the fading panels on a live board and checks what
 * shows after taps and waits. The window tests open a card by taps and then read the window's text
 * and state. The lengths of the waits matter: they decide whether a fade, an answer or a banner is
 * still under way at a check. The choice of a document by the clock is checked without a board.
 */
#include "board/banner/unlock_prompt_item.h"
#include "board/puzzles/puzzle_test.h"
#include "board/windows/letter/letter_rules.h"
#include "board_test.h"
#include "conversations/side/side_window_item.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/memory/memory_base_ui.h"

namespace dravok {
namespace {

using Panels = PuzzleTest;

class LetterWindow : public BoardTest {
 protected:
  // Unlike `Close` it does not wait, so a test can look at the answer while it is under way.
  void Investigate() { Tap(letter->inquiryitem->InquiryBtn->node()); }
  void Close() {
    Tap(letter->CloseBtn->node());
    Wait(0.5f);
  }
};

TEST(LetterRules, TheClockPicksTheDocument) {
  // Card 308 has document 312 up to 1030 and none at 1031. At 432 it has another, while card 310
  // has none then.
  const struct {
    int card;
    float time;
    std::optional<int> document;
  } cases[] = {{308, 1030, 312}, {308, 1031, {}}, {308, 432, 3001}, {310, 432, {}}, {310, 700, 317}, {601, 1200, {}}};
  for (const auto& row : cases) EXPECT_EQ(letters::DocumentAt(row.card, row.time), row.document) << row.time;
}

TEST_F(LetterWindow, LinkedLabelsExplainPassagesAndLightUpForTheTask) {
  SetTasks("1|206|201|900|1|");
  const auto card = Card(kLetter);
  Open(card);
  EXPECT_EQ(letter->MainText->GetText(), "只剩某物。\n又是某物，别的。");
  Close();
  EXPECT_FALSE(card->select || letter->node().ActiveSelf() || ui->BackGround->ActiveSelf());

  Link(card, Label(303));
  Link(card, Label(201));
  Open(card);
  EXPECT_EQ(letter->MainText->GetText(),
            "只剩<color=#67C64C> 背包 </color>。\n又是<color=#67C64C> 背包 </color>，别的。");
  ASSERT_EQ(letter->sidewinds.size(), 2u);
  // The side entries follow the order of the links, 303 and then 201. The task asks only for 201,
  // so only the second has the lit colour, `colors[0]`.
  const auto lit = [&](int i) { return letter->sidewinds[i]->LabelImg->GetColor() == letter->sidewinds[i]->colors[0]; };
  EXPECT_TRUE(!lit(0) && lit(1));
}

TEST_F(LetterWindow, ATimedCardOffersOnlyTheTaskOfTheDocumentOnShow) {
  SetTasks("1|308|0|900|1|312");
  const auto card = Card(308);
  Open(card);
  // The task belongs to document 312, which is not on show yet, so the error tab slides out: it
  // stands at 0 after 1 s and is back at rest after 2.5 s.
  Investigate();
  Wait(1);
  EXPECT_EQ(letter->inquiryitem->ErrorObj->LocalPosition().x, 0);
  Wait(1.5f);
  EXPECT_EQ(letter->inquiryitem->ErrorObj->LocalPosition().x, InquiryItem::kTabRestX);
  Close();

  // 1015 falls within the time of document 312, so its text shows and the window now has the task.
  GameManager::Instance()->SetCluetime(1015);
  Open(card);
  EXPECT_EQ(letter->MainText->GetText(), "十点");
  EXPECT_TRUE(letter->task);
}

TEST_F(LetterWindow, AWrongCodeIsAnsweredWithTheWindowLockedMeanwhile) {
  SetTasks("1|304|301|900|1|");
  const auto card = Card(304);
  Link(card, Label(301));
  Open(card);
  // The digits come from the key of the linked label 301: 4, 3, 8 and 1.
  EXPECT_EQ(letter->MainText->GetText(), "1.<color=#853535>UID:4381</color>");
  Investigate();
  Wait(0.6f);
  EXPECT_EQ(GameEvent::Instance()->taskid, 304);
  // This tap has no effect while the answer runs; the same tap closes the window 20 s later.
  Close();
  EXPECT_TRUE(letter->node().ActiveSelf());
  Wait(20);
  Close();
  EXPECT_FALSE(letter->node().ActiveSelf());
}

TEST_F(LetterWindow, EachDoorListensToItsOwnCode) {
  SetTasks("1|702|0|900|1|\n2|704|0|901|1|");
  // The label only lies on the board, linked to neither card. Investigating 704 leaves `eventing`
  // unset, while 702 starts 70202.
  Label(701);
  Open(Card(704));
  Investigate();
  EXPECT_FALSE(letter->eventing);
  Close();
  Open(Card(702));
  Investigate();
  EXPECT_EQ(GameEvent::Instance()->taskid, 70202);
}

TEST_F(LetterWindow, OpenedAgainWhileItClosesItStaysOpenAndWhole) {
  const auto card = Card(kLetter);
  Link(card, Label(201));
  Open(card);
  // Taps the button itself, because `Close` would wait and the second opening would no longer fall
  // within the closing.
  Tap(letter->CloseBtn->node());
  Open(card);
  Wait(1);
  EXPECT_TRUE(letter->node().ActiveSelf() && ui->BackGround->ActiveSelf());
  EXPECT_EQ(letter->canvasGroup->Alpha(), 1);
  // One label is linked, so an entry left over from the first opening would make this 2.
  EXPECT_EQ(letter->sidewinds.size(), 1u);
  Close();
  EXPECT_FALSE(letter->node().ActiveSelf());
}

TEST_F(BoardTest, AnUnlockBannerThatCutsInIsShownAgainInFull) {
  const UnlockPromptItem& banner = *ui->unlockPromptItem;
  ui->OpenUnlockPromptItemUI("2-1", true, false);
  Wait(1);
  ui->OpenUnlockPromptItemUI("2-2", true, false);
  // This check falls at 5 s, when the second banner's repeat is still at full strength; by 6.2 s
  // it has gone.
  Wait(4);
  EXPECT_EQ(banner.UnlcokText->GetText(), "时间线 2-2解锁");
  EXPECT_EQ(banner.canvasGroup->Alpha(), 1);
  Wait(1.2f);
  EXPECT_EQ(banner.canvasGroup->Alpha(), 0);
}

// A panel opened again while it fades out stays open: the hide at the end of that fade would take its buttons away.
TEST_F(Panels, OpenedAgainWhileTheyFadeOutStayOpen) {
  SetBoard(1);
  const Handle<UnitUIManager> ui = UnitUIManager::Instance();
  const struct {
    void (UnitUIManager::*close)();
    void (UnitUIManager::*open)();
    Handle<CanvasGroup> panel;
  } cases[] = {
      {&UnitUIManager::CloseBaseUI, &UnitUIManager::OpenBaseUI, ui->m_baseUi},
      {&UnitUIManager::CloseMemoryUI, &UnitUIManager::OpenMemoryUI, ui->memorybaseui->m_canvasgroup},
  };
  for (const auto& row : cases) {
    ((*ui).*row.open)();
    Wait(1);
    ((*ui).*row.close)();
    // Short enough for the opening to fall within the fade; the next wait gives a late hide time
    // to show itself.
    Wait(0.2f);
    ((*ui).*row.open)();
    Wait(1);
    EXPECT_TRUE(row.panel->node().ActiveSelf());
    EXPECT_EQ(row.panel->Alpha(), 1);
  }
}

// Once the first banner has ended the banner counts as idle, though the second still shows: a third one asked for then
// is shown once, and all three are gone when the second's showing once more ends.
TEST_F(BoardTest, ABannerAskedForAfterTheFirstHasEndedIsShownOnce) {
  const UnlockPromptItem& banner = *ui->unlockPromptItem;
  ui->OpenUnlockPromptItemUI("2-1", true, false);
  Wait(1);
  ui->OpenUnlockPromptItemUI("2-2", true, false);
  Wait(2.2f);
  // Asked for at 3.2 s. At 4.2 s the repeat of 2-2 is on show, and by 7 s nothing is left, so no
  // repeat of 2-3 follows it.
  ui->OpenUnlockPromptItemUI("2-3", true, false);
  Wait(1);
  EXPECT_EQ(banner.UnlcokText->GetText(), "时间线 2-2解锁");
  Wait(2.8f);
  EXPECT_EQ(banner.canvasGroup->Alpha(), 0);
}

}  // namespace
}  // namespace dravok

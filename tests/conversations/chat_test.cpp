/*
 * Drives the chat window as a player would: short scripts press, tap, ask and drag, and the tests
 * then read the bubbles, the side labels, the board and the log. The fixture puts one card on the
 * board, links labels to it and opens its chat. Side labels take no taps while a record runs, so a
 * test that handles them directly first waits for its turn. Many checks depend on the moment: a
 * wait is picked to end inside a fade or a record, or well after it.
 */
#include <fmt/format.h>

#include "board/lines/line_unit_manager.h"
#include "conversations/chat/chat_item_ui.h"
#include "conversations/chat/chat_side_item.h"
#include "conversations/chat/choose_item.h"
#include "conversations/chat/contrad_ui.h"
#include "conversations/side/chat_item_layout.h"
#include "drive/player.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "story/cuts/cut_ui.h"
#include "story/story_test.h"

namespace dravok {
namespace {

using drive::Player;
using testing::ElementsAre;

class ChatTest : public StoryTest {
 protected:
  // Opens the chat of a card to which `labels` are linked.
  void Open(int chapter, int card, const Ids& labels = {}) {
    SetBoard(chapter, {card}, labels);
    // A label that is only on the board does not belong to the card; it has to be linked before
    // the card is opened. With no labels the loop does nothing and the chat opens bare.
    for (const int id : labels) {
      LineUnitManager::Instance()->CreatLineUnit(Board().FindClueUnit(card), Board().FindLabelUnit(id));
    }
    ASSERT_TRUE(Play("open " + std::to_string(card)));
  }

  // Brings the chat of card 6 to the point where the control 追问 is offered: both replies are
  // given, then labels 2 and 1 are asked about together. Tests that need an open contradiction
  // start here.
  void HearThePorterContradictHimself() {
    Open(1, 6, {1, 2});
    ASSERT_TRUE(Play("press @Reply1 @Reply1\n ask 余弹 格洛克\n expect control 追问"));
  }

  ChatItemUI& Window() { return *Root().GetAllInChildren<ChatItemUI>().at(0); }

  // Until the side labels take taps: the record has ended.
  void AwaitTurn() {
    // Gives up after 600 frames, so a record that never ends fails the assertion below instead of
    // hanging the run. If controlside is already true no frame is stepped, and only the half
    // second at the end passes.
    for (int frame = 0; frame < 60 * 10 && !Window().controlside; ++frame) Step();
    ASSERT_TRUE(Window().controlside);
    Wait(0.5f);
  }

  // Searches the labels now under SideParent and gives a null handle if none has this id. Labels
  // go back to a pool when the chat closes, so ask again after reopening and do not keep an old
  // handle.
  Handle<ChatSideItem> SideLabel(int id) {
    for (const auto& label : Window().SideParent->GetAllInChildren<ChatSideItem>()) {
      if (label->Id == id) return label;
    }
    return nullptr;
  }

  // The first line of the log that holds `fragment`, or the end.
  std::ptrdiff_t LogLine(std::string_view fragment) const {
    const auto found =
        std::ranges::find_if(log_, [&](const std::string& line) { return line.find(fragment) != line.npos; });
    // A missing fragment gives the size of the log. Callers compare the result with
    // std::ssize(log_) to learn whether the line was written at all.
    return found - log_.begin();
  }

  // Reads the texts in the order of the tree under Chatparent, so front() is the oldest bubble and
  // the size tells how many lines have been written.
  std::vector<std::string> Bubbles() {
    std::vector<std::string> lines;
    for (const auto& text : Window().Chatparent->GetAllInChildren<Text>()) lines.push_back(text->GetText());
    return lines;
  }
};

TEST_F(ChatTest, ThePartnerWritesALineASecondAndCannotBeLeftOrAskedMeanwhile) {
  Open(1, 6, {1});
  Wait(0.5f);
  EXPECT_EQ(Bubbles().size(), 1);
  ASSERT_TRUE(Play("press @Side/*+格洛克"));
  Wait(0.5f);
  EXPECT_EQ(Bubbles().size(), 2);
  // The bars separate alternatives, so this one search proves that none of the four controls can
  // be reached while the partner is still writing.
  EXPECT_FALSE(Player::Find("@Ask|@Chat/*/Close|@Chat/Outside|@Reply1"));
  Wait(1.2f);
  for (const char* control : {"@Reply1", "@Reply2", "@Chat/*/Close"}) EXPECT_TRUE(Player::Find(control)) << control;
}

TEST_F(ChatTest, AReplyActsOnceAndItsAnswerOutlastsAClose) {
  Open(1, 6);
  Wait(3);
  // The places are collected before the first tap, because the controls may be gone after it. The
  // taps then go to bare points: the second on Reply2 and the one on Reply1 must do nothing, while
  // the one on Close must still shut the window.
  std::vector<Vec2> taps;
  for (const char* control : {"@Reply2", "@Reply2", "@Reply1", "@Chat/*/Close"}) {
    taps.push_back(Player::Find(control).value().at);
  }
  for (const Vec2& at : taps) ASSERT_TRUE(Play(fmt::format("tap {} {}", at.x, at.y)));
  Wait(5);
  ASSERT_FALSE(Window().node().ActiveSelf());

  // The answer was cut off by the close, yet the reopened chat must show it whole, with the chosen
  // reply once and the other reply not at all.
  ASSERT_TRUE(Play("open 6\n expect control @Reply1"));
  EXPECT_THAT(Bubbles(), ElementsAre("又是你啊。", testing::_, "再说说那天夜里", testing::StartsWith("那天夜里？"),
                                     testing::StartsWith("下雨"), "还有几处对不上"));
}

TEST_F(ChatTest, TheReplyTappedGoesAtOnceAndTheOtherFadesOut) {
  Open(1, 6);
  Wait(3);
  ASSERT_TRUE(Play("press @Reply1"));
  // The items are taken from chooseitems and not looked up as controls, because a hidden reply can
  // no longer be found on the screen.
  const ChooseItem& tapped = *Window().chooseitems[0];
  const ChooseItem& other = *Window().chooseitems[1];
  EXPECT_FALSE(tapped.node().ActiveSelf());
  EXPECT_TRUE(other.node().ActiveSelf());
  Wait(0.6f);
  EXPECT_FALSE(other.node().ActiveSelf());
  EXPECT_EQ(tapped.ChooseText->GetText(), "");
}

TEST_F(ChatTest, TheWayOutBesideTheWindowGoesWithTheClosePanelAtTheEndOfItsFade) {
  Open(1, 6);
  Wait(3);
  const Vec2 outside = Player::Find("@Chat/Outside").value().at;
  ASSERT_TRUE(Play("press @Reply1"));
  // The next record begins 0.3 s after the choice, and the close panel fades out over 0.2 s.
  Wait(0.4f);
  // The fade runs from 0.3 s to 0.5 s after the choice, so this tap at 0.4 s falls inside it and
  // must still close the window. A much longer wait before it would test something else.
  ASSERT_TRUE(Play(fmt::format("tap {} {}\n wait 1", outside.x, outside.y)));
  EXPECT_FALSE(Window().node().ActiveSelf());
}

TEST_F(ChatTest, TheContradictionWaitsThroughACloseAndTurnsUpOneStone) {
  HearThePorterContradictHimself();
  ASSERT_TRUE(Play("press @Chat/*/Close\n open 6\n press @Side/*+余弹\n wait 1"));
  EXPECT_FALSE(Player::Find("@Ask"));
  // The second asking names the two labels in the other order and must lead to the same
  // contradiction, without dealing card 7 again.
  ASSERT_TRUE(Play("press 追问\n expect card 7\n ask 格洛克 余弹\n press 追问\n read-on"));
  EXPECT_THAT(Cards(), ElementsAre(6, 7));
  EXPECT_TRUE(Player::Find("@Chat/*/Close"));
}

TEST_F(ChatTest, AnEnquiryReturnsOnceItsAnswerHasEndedAndLeavesThePanelShut) {
  HearThePorterContradictHimself();
  ASSERT_TRUE(Play("press 追问\n expect card 7"));
  const std::ptrdiff_t fired = LogLine("触发事件 >>>5");
  // LogLine gives the log's size for a missing line, so this makes sure that the event was really
  // logged before its place is used.
  ASSERT_LT(fired, std::ssize(log_));
  EXPECT_GT(LogLine("事件返回啊"), fired);
  EXPECT_FALSE(Window().contradUI->node().ActiveSelf());
  EXPECT_TRUE(Window().controlside);
}

TEST_F(ChatTest, BetweenRecordsTheReplyBarHoldsNoWordsOfItsOwn) {
  // The bar is checked both for a card without labels and for one with a label; the message names
  // the case that failed.
  for (const Ids& labels : {Ids{}, Ids{1}}) {
    Open(1, 6, labels);
    ASSERT_TRUE(Play("press @Reply1 @Reply1"));
    AwaitTurn();
    for (const drive::SeenText& text : drive::SeeTexts()) {
      EXPECT_EQ(text.path.find("/Bar"), std::string::npos) << text.text << " with " << labels.size() << " labels";
    }
    ASSERT_TRUE(Play("press @Chat/*/Close"));
    Window().OnDestroyUI();
  }
}

TEST_F(ChatTest, ALabelDraggedOntoTheThinkZoneRestsThereAndOneDroppedElsewhereGoesBack) {
  Open(1, 6, {1, 2});
  ASSERT_TRUE(Play("press @Reply1 @Reply1"));
  AwaitTurn();
  const Handle<Node> zone = Window().node().FindTagged("Think");
  ASSERT_TRUE(zone);
  const ChatItemLayout& column = *ChatItemLayout::Instance();
  const Handle<ChatSideItem> pistol = SideLabel(1);
  const Handle<ChatSideItem> rounds = SideLabel(2);
  const Vec2 talk = Window().scrollRect->node().WorldRect().Center();
  const std::size_t bubbles = Bubbles().size();

  // Over the zone the think panel comes up; off it again, it goes.
  const Vec2 from = pistol->node().WorldRect().Center();
  // Queued input is taken up by a later frame. The loop therefore steps before each move, so that
  // the press, the halfway point and the zone's centre arrive in separate frames, as in a real
  // drag.
  input::QueuePress(screen::ToPixel(from));
  for (const Vec2& to : {Lerp(from, zone->WorldRect().Center(), 0.5f), zone->WorldRect().Center()}) {
    Step();
    input::QueueMove(screen::ToPixel(to));
  }
  Wait(0.4f);
  EXPECT_TRUE(Window().thinkcanvs->node().ActiveSelf());
  EXPECT_NEAR(Window().thinkcanvs->Alpha(), 0.5f, 0.01f);
  input::QueueMove(screen::ToPixel(talk));
  Wait(0.4f);
  EXPECT_FALSE(Window().thinkcanvs->node().ActiveSelf());
  // Released over the talk area and not over the zone, so the label must return to the height that
  // the column gives for its insertid.
  input::QueueRelease(screen::ToPixel(talk));
  Wait(0.4f);
  EXPECT_EQ(pistol->node().LocalPosition(), Vec3(0, column.GetLayout(pistol->insertid), 0));
  // The way back names the label's place among the column's five.
  EXPECT_LT(LogLine(fmt::format("插入 >>>{} >>>5", pistol->insertid)), std::ssize(log_));

  // The other label is let go on the zone itself. It must stay at the column's doing position,
  // enlarged to 1.7 and with its image turned, while the think panel goes away.
  Drag(rounds->node().WorldRect().Center(), zone->WorldRect().Center());
  Wait(1);
  EXPECT_EQ(rounds->node().LocalPosition(), column.doing);
  EXPECT_NEAR(rounds->node().Scale().x, 1.7f, 0.01f);
  EXPECT_NE(rounds->LabelImg->node().Rotation(), 0);
  EXPECT_FALSE(Window().thinkcanvs->node().ActiveSelf());
  // Docking asks nothing.
  EXPECT_EQ(Bubbles().size(), bubbles);
  EXPECT_FALSE(rounds->select);
}

TEST_F(ChatTest, TheColumnIsLaidOutAsEachSideLabelComesAndOnceMoreAtTheEnd) {
  Open(1, 6, {1, 2});
  std::vector<std::string> seen;
  for (const std::string& line : log_) {
    if (line.find(" index is ") != line.npos) seen.push_back("label");
    if (line.find("刷新布局MSG") != line.npos) seen.push_back("layout");
  }
  // Every layout object answers each request, so each request is a run of lines of the same length.
  const auto first = std::ranges::find(seen, "label");
  ASSERT_NE(first, seen.end());
  const auto second = std::find(first + 1, seen.end(), "label");
  ASSERT_NE(second, seen.end());
  // The number of layout lines between the first two labels is what one request produces. With a
  // run of 3 the log reads label, 3 layouts, label, 6 layouts: 3 for the second label and 3 for
  // the last request.
  const std::ptrdiff_t run = second - first - 1;
  EXPECT_GT(run, 0);
  EXPECT_EQ(seen.end() - second - 1, 2 * run);
  EXPECT_LT(LogLine(" index is   >>>1 >>>SideChatLabelItem"), std::ssize(log_));
}

TEST_F(ChatTest, TheThinkPanelStaysUpUntilTheAnswerHasEnded) {
  Open(1, 6, {1});
  ASSERT_TRUE(Play("press @Reply1 @Reply1"));
  AwaitTurn();
  ASSERT_TRUE(Play("ask 格洛克"));
  // The waits add up, so the panel is looked at 0.5 s and 2.5 s after the question, both times at
  // half opacity.
  for (const float wait : {0.5f, 2.0f}) {
    Wait(wait);
    EXPECT_TRUE(Window().thinkcanvs->node().ActiveSelf()) << "after " << wait << " s more";
    EXPECT_NEAR(Window().thinkcanvs->Alpha(), 0.5f, 0.01f);
  }
  AwaitTurn();
  EXPECT_FALSE(Window().thinkcanvs->node().ActiveSelf());
}

TEST_F(ChatTest, ASideLabelComesBackFromThePoolIdle) {
  Open(1, 6, {1, 2});
  ASSERT_TRUE(Play("press @Reply1 @Reply1"));
  AwaitTurn();
  // The first record end lights every label; the close puts them away lit.
  ASSERT_EQ(SideLabel(1)->LabelImg->GetColor(), SideLabel(1)->colors[0]);
  ASSERT_TRUE(Play("press @Chat/*/Close\n open 6"));
  for (const int id : {1, 2}) EXPECT_EQ(SideLabel(id)->LabelImg->GetColor(), SideLabel(id)->colors[1]) << id;
}

TEST_F(ChatTest, ACardThatLeavesWhileItsChatWaitsForAReplyEmptiesTheChatAtOnce) {
  Open(1, 6);
  ASSERT_TRUE(Play("expect control @Reply1"));
  // The place of the reply is noted while it can still be found; once the card has gone, only the
  // bare point can be tapped.
  const Vec2 reply = Player::Find("@Reply1").value().at;
  Board().DestroyAllClueItem();
  // No frame is stepped between the card's removal and this check, so the bubbles must go within
  // the call itself.
  EXPECT_THAT(Bubbles(), testing::IsEmpty());
  EXPECT_LT(LogLine("子物体的数量是"), std::ssize(log_));
  // Where a reply stood, a tap finds nothing to choose.
  ASSERT_TRUE(Play(fmt::format("tap {} {}\n wait 1", reply.x, reply.y)));
  EXPECT_THAT(Bubbles(), testing::IsEmpty());
  EXPECT_FALSE(Player::Find("@Reply1|@Reply2"));

  ASSERT_TRUE(Play("press @Chat/*/Close"));
  Board().CreatClueItem(6);
  ASSERT_TRUE(Play("open 6\n expect control @Reply1"));
  EXPECT_EQ(Bubbles().front(), "又是你啊。");
}

TEST_F(ChatTest, AContradictionThatWasLeftOpenDoesNotLockTheNextChat) {
  HearThePorterContradictHimself();
  ASSERT_TRUE(Play("press @Chat/*/Close"));
  Board().DestroyAllClueItem();
  Board().CreatClueItem(309);

  ASSERT_TRUE(
      Play("link 309 1\n open 309\n press @Reply1 @Reply1\n ask 格洛克\n wait 1.5\n move @Talk by 0 300\n expect text "
           "我不知道.."));
  EXPECT_FALSE(Player::Find("追问"));
  EXPECT_EQ(Bubbles().front(), "喂？是我，R。");
}

TEST_F(ChatTest, ADrinkServedTwiceBringsTheNextGuestOnce) {
  Open(6, 609, {606});
  // One round of serving as text, so that the script can hold it twice in a row and the second
  // round is exactly the first again.
  const std::string serve = "ask 拿铁\n press @Reply1 @Reply1\n read-on\n";
  ASSERT_TRUE(Play("press @Reply1 @Reply1\n" + serve + serve + "press @Chat/*/Close"));
  // ElementsAre matches the whole list, so anything dealt beyond these ids fails the test.
  EXPECT_THAT(Cards(), ElementsAre(611, 613));
  EXPECT_THAT(Labels(), ElementsAre(606, 610, 611, 612, 613, 614));
  EXPECT_TRUE(Play("open 613\n expect text 白衣的客人 配方在杯垫上\n expect no text 真暖和"));
}

TEST_F(ChatTest, TheFirstDrinkServedTwiceDealsItsLabelOnce) {
  Open(6, 604, {605});
  const std::string serve = "ask 美式咖啡\n press @Reply1 @Reply1\n read-on\n";
  ASSERT_TRUE(Play("press @Reply1 @Reply1\n" + serve + serve + "press @Chat/*/Close"));
  EXPECT_THAT(Cards(), ElementsAre(609));
  EXPECT_THAT(Labels(), ElementsAre(605, 609));
}

TEST_F(ChatTest, TheWrongDrinkServedTwiceIsNarratedOverTheChatThatServedIt) {
  Open(6, 613, {608});
  ASSERT_TRUE(Play("press @Reply1 @Reply1\n ask 奇诺咖啡\n press 喝下去\n expect control @Next"));
  Wait(1);
  EXPECT_THAT(Cards(), testing::IsEmpty());
  EXPECT_THAT(Labels(), testing::IsEmpty());
  // The chat window and the narration must be up together, with nothing yet dealt to the board.
  EXPECT_TRUE(Window().node().ActiveSelf());
  EXPECT_TRUE(CutUI::Instance()->Midcavasgroup->node().ActiveSelf());
  EXPECT_FALSE(Player::Sees("下次见"));
}

TEST_F(ChatTest, EveryLabelOfTheFullestBoardCanBeAskedAbout) {
  // Thirteen labels are linked, more than the column's five places, so asking also has to reach
  // labels that are not in view at first.
  Open(6, 613, {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614});
  EXPECT_TRUE(
      Play("press @Reply1 @Reply1\n ask 三层\n wait 1.5\n move @Talk by 0 300\n expect text 我不知道..\n ask 牛奶(\n "
           "expect text 别多放"));
}

}  // namespace
}  // namespace dravok

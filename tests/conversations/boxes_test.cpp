/*
 * Runs talks through ChatUI and moves the boxes of DissBox, then reads the outcome from the boxes
 * in the scene and from the log. The first character of a line, # or @, tells the speaker and is
 * not shown. The waits are tied to the pace of the animations, so a change of pace can call for
 * new ones.
 */
#include "conversations/boxes/chat_box.h"
#include "conversations/boxes/chat_ui.h"
#include "conversations/boxes/diss_box.h"
#include "support/game_test.h"

namespace dravok {
namespace {

class ChatBoxTest : public GameTest {
 protected:
  ChatBoxTest() : GameTest({}, "chat-box") {}

  // From top to bottom.
  std::string Shown() {
    // Keyed by the negated height, because a map runs upwards: a box at y = 100 gets -100 and
    // comes before one at 40, with -40. Two boxes at the same height would count as one.
    std::map<float, std::string> rows;
    for (const auto& box : Root().GetAllInChildren<ChatBox>()) {
      if (box->InUse()) rows[-box->node().WorldPosition().y] = box->ContentText->GetText();
    }
    std::string shown;
    for (const auto& row : rows) shown += row.second;
    return shown;
  }
};

TEST_F(ChatBoxTest, EachTalkStartsCleanAndEndsOnItsLastLines) {
  ChatUI& chat = *Root().GetAllInChildren<ChatUI>().at(0);
  // Each talk is paired with the text left at its end. Six lines leave the last four, "cdef",
  // while shorter talks stay whole.
  const std::pair<ChatUI::Lines, std::string> talks[] = {{{"@a", "@b", "#c"}, "abc"},
                                                         {{"#a", "@b", "#c", "@d", "#e", "@f"}, "cdef"},
                                                         {{"#a"}, "a"},
                                                         {{"#a", "#b", "@c"}, "abc"},
                                                         {{}, ""}};
  for (const auto& [talk, last] : talks) {
    // Cut off while its upper boxes are being cleared.
    chat.TriggerTake({"#1", "@2", "#3", "@4", "#5", "@6"}, nullptr);
    Wait(6.2f);
    // Shared with the callback, which may be held beyond this round of the loop.
    const auto openings = std::make_shared<int>(0);
    chat.TriggerTake(talk, [openings] { ++*openings; });
    Wait(12);
    EXPECT_EQ(Shown(), last);
    // An empty talk reports its opening too, and a talk that follows a cut-off one reports it just
    // once.
    EXPECT_EQ(*openings, 1);
  }
}

TEST_F(ChatBoxTest, AnOpeningThatStopsEarlyStillListsAllFourOfItsPlaces) {
  ChatUI& chat = *Root().GetAllInChildren<ChatUI>().at(0);
  // The partner's third line ends the opening after two.
  chat.TriggerTake({"#a", "#b", "#c", "@d", "@e"}, nullptr);
  EXPECT_EQ(
      std::ranges::count_if(log_, [](const std::string& line) { return line.find("输出的InitChat是") != line.npos; }),
      4);
  EXPECT_TRUE(Logged("输出的InitChat是 >>>1 >>>#b"));
  // Place 1 holds the last line of the opening, and place 3 is still logged, with no text.
  EXPECT_TRUE(Logged("输出的InitChat是 >>>3 >>>"));
  Wait(2.8f);
  EXPECT_EQ(Shown(), "ab");
}

class FourBoxTest : public GameTest {
 protected:
  FourBoxTest() : GameTest({}, "four-box") {}
};

TEST_F(FourBoxTest, ABoxComesForwardAndABadNumberIsLogged) {
  DissBox& panel = *Root().GetAllInChildren<DissBox>().at(0);
  panel.ActiveDissBox(2, "here");
  // 4 and -1 lie just past either end of the boxes, and neither call may disturb box 2 on its way.
  panel.ActiveDissBox(4, "nowhere");
  panel.RecycleDissBox(-1);
  Wait(1);
  EXPECT_EQ(panel.Boxs[2]->node().LocalPosition(), Vec3(-242, -316, 0));
  EXPECT_EQ(panel.Boxs[2]->node().Rotation(), 0);
  EXPECT_TRUE(Logged("there is no box >>>4"));
  EXPECT_TRUE(Logged("there is no box >>>-1"));
}

}  // namespace

}  // namespace dravok

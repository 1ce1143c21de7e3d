/*
 * Tests the driver that plays the game from text: its answers to commands, its routes and
 * recordings, its view of the controls, and its check of the texts on screen.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/answers.h"
#include "drive/interpreter.h"
#include "drive/text_check.h"
#include "scenes/kit/kit.h"
#include "support/game_test.h"

namespace dravok::drive {
namespace {

using testing::HasSubstr;
using DriverTest = GameTest;

TEST_F(DriverTest, EachCommandGetsOneAnswerAndAFailureDoesNotEndTheConversation) {
  // The blank line and the comment get no answer, so seven lines give five answers. Four commands
  // are wrong or unknown, and state after them must still succeed.
  std::istringstream commands("tap 1\n\n# a comment\nfly\nwait -1\nwait 1 2\nstate\n");
  std::stringstream answers;
  Hand hand;
  EXPECT_FALSE(Interpreter(hand, answers).Converse(commands));
  std::vector<bool> passed;
  for (std::string line; std::getline(answers, line);) passed.push_back(Json::parse(line)["ok"]);
  EXPECT_THAT(passed, testing::ElementsAre(false, false, false, false, true));
}

TEST_F(DriverTest, ARouteStopsAtItsFirstFailureAndNamesTheLine) {
  EXPECT_THAT(Play("wait 1\nexpect card 7\npress 开始游戏").message(), HasSubstr("routes/test:2: expect card 7"));
  EXPECT_FALSE(Player::Find("新游戏"));
}

TEST_F(DriverTest, LookOffersOnlyWhatThePointerReaches) {
  ASSERT_TRUE(Play("press 开始游戏 新游戏\nwait 1"));
  std::vector<std::string> captions;
  for (const SeenControl& control : SeeControls()) captions.push_back(control.text);
  // The dialog covers the menu, so the controls beneath it must not be offered.
  EXPECT_THAT(captions, testing::UnorderedElementsAre("确定", "取消"));
}

TEST_F(DriverTest, ARecordingPlaysAsItsRouteDid) {
  std::stringstream recording;
  std::ostringstream answers;
  Hand recorded(60, &recording);
  ASSERT_TRUE(Interpreter(recorded, answers).PlayRoute("routes/chapter-1.route"));
  const Json expected{LookAnswer(), StateAnswer()};

  // The route has left saved data behind. It is removed before the relaunch so that the replay
  // starts from the same state as the route.
  for (const auto& saved : std::filesystem::directory_iterator(DataFolder())) std::filesystem::remove(saved);
  Relaunch();
  ASSERT_TRUE(Play(recording.str()));
  EXPECT_EQ((Json{LookAnswer(), StateAnswer()}), expected);
}

TEST_F(DriverTest, TheTextCheckFindsOverflowAndTextsThatRestOffTheScreen) {
  Text& text = kit::AddText(Root(), "Probe", kit::At({0, 0}, {100, 50}), theme::kBody, "这一行放不下");
  TextCheck check;
  EXPECT_ANY_THROW(check.Look());
  // The text now fits its box but lies over the screen's edge. The first look only notes this,
  // since a text may be passing through; a second look at the same place throws.
  text.node().SetWidth(300).SetLocalPosition(Vec2(950, 0));
  EXPECT_NO_THROW(check.Look());
  EXPECT_ANY_THROW(check.Look());
}

}  // namespace
}  // namespace dravok::drive

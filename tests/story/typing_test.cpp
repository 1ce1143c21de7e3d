/*
 * Checks the typewriter on a bare text field and the monologue bubble that is built around one.
 * Tests start a text, let frames pass, and compare what is shown with notes_, the shared log into
 * which the actions made by Note() write when they run. Most expected times follow from the number
 * of characters, the speed and the bubble's pauses.
 */
#include <gmock/gmock.h>

#include "engine/core/lifecycle.h"
#include "scenes/kit/kit.h"
#include "scenes/story/monologue_bubble.h"
#include "story/typing/take_item_ui.h"
#include "story/typing/takeing_text.h"
#include "story/typing/text_tool.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;

class TypingTest : public EngineTest {
 protected:
  // The members below are all built by the time this runs, so the first frame already finds both
  // typewriters in place.
  TypingTest() { Step(); }

  // Each text that the field shows in turn.
  std::vector<std::string> Watch(const Text& text, int frames) {
    // Starts with the text before the first step, so the list is never empty and back() is valid.
    // Only changes are added; a text that stays for several frames is listed once.
    std::vector<std::string> seen{text.GetText()};
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      if (seen.back() != text.GetText()) seen.push_back(text.GetText());
    }
    return seen;
  }

  // The action writes into this fixture, so it must not run after the test has ended. Running
  // twice leaves two notes, which shows repeated calls.
  Action Note(std::string what) {
    return [this, what] { notes_.push_back(what); };
  }

  Text& field_ = kit::AddText(Root(), "Field", kit::Whole(), theme::kBody);
  TextTool& typewriter_ = field_.node().Add<TextTool>();
  // Built as a scene builds it, so that its typewriter takes the builder's pace for its own.
  TakeItemUI& bubble_ = [this]() -> TakeItemUI& {
    TakeItemUI* built = nullptr;
    // The pointer is set inside the callback, which has to run before Build returns.
    Lifecycle::Build(Root(), [&] { built = &BuildMonologueBubble(Root()); });
    return *built;
  }();
  std::vector<std::string> notes_;
};

TEST_F(TypingTest, TypesAWholeCharacterAFrameWithTheEscapedBreakAsOne) {
  // At 0.001 seconds a character, many would fit into one frame, yet each frame adds just one. The
  // doubled backslash leaves a backslash and an n in the text, shown as one break.
  typewriter_.StartTyp("雨\\n夜里", Note("done"), true, 0.001f);
  EXPECT_THAT(Watch(field_, 3), ElementsAre("", "雨", "雨\n", "雨\n夜"));
  EXPECT_THAT(notes_, ElementsAre());
  Step(10);
  EXPECT_THAT(notes_, ElementsAre("done"));
  EXPECT_EQ(field_.GetText(), "雨\n夜里");
}

TEST_F(TypingTest, FinishingEarlyCompletesAReplacementButNotAnAddition) {
  typewriter_.StartTyp("灯塔", Note("done"), true, 0);
  typewriter_.OnFinshTyping();
  typewriter_.StartTyp("看守人", nullptr, false, 0);
  // Time enough for one of the three characters. Finishing then stops the addition there, and the
  // second waited afterwards shows that no more comes.
  Wait(0.3f);
  typewriter_.OnFinshTyping();
  Wait(1);
  EXPECT_EQ(field_.GetText(), "灯塔看");
  EXPECT_THAT(notes_, ElementsAre("done", "done")) << "a text without an action keeps the one before";
}

TEST_F(TypingTest, ALineThatFallsBehindIsStillTypedToItsEnd) {
  // Nine frames a character, instead of the 8.4 that its time allows: 200 of them outrun the half second after it.
  const std::string line(200, 'x');
  bubble_.Take({line, "下一行"}, nullptr, ColorType::White, 0.14f);
  // The line's time is 200 * 0.14 + 0.5 = 28.5 seconds, but typing takes 1800 frames, or 30. A
  // bubble that kept to the time alone would already have moved on.
  Wait(30.1f);
  EXPECT_EQ(bubble_.TakeText->GetText(), line);
}

// Each line is given its characters, as written, times the speed, and half a second; the bubble closes half a second
// after the last.
TEST_F(TypingTest, AMonologueTakesTheTimeOfItsCharactersAtTheSpeedAskedFor) {
  struct Case {
    std::vector<std::string> lines;
    float speed;
    float seconds;
  };
  // A speed of 0 asks for this pace, as the third case does.
  const float usual = bubble_.textTool->DefaultSpeed();
  const std::vector<Case> cases{
      {{"一二三四五", "六七八九十"}, 0.2f, 2 * (5 * 0.2f + 0.5f) + 0.5f},
      {{"一二三四五六七八九十一二三四五六七八九十"}, 0.07f, 0.07f * 20 + 0.5f + 0.5f},
      {{"一二三四五"}, 0, 5 * usual + 0.5f + 0.5f},
      {{"雨\\n夜"}, 0.1f, 4 * 0.1f + 0.5f + 0.5f},  // The escape counts as the two characters that it is written in.
      {{}, 0.1f, 0.5f},
  };
  for (const Case& spoken : cases) {
    const std::string name = spoken.lines.empty() ? "no line" : spoken.lines.front();
    notes_.clear();
    ASSERT_TRUE(bubble_.Take(spoken.lines, Note("closed"), ColorType::White, spoken.speed)) << name;
    // Brackets the closing by a tenth of a second: the first case, due at 3.5, must be silent at
    // 3.4 and closed at 3.6.
    Wait(spoken.seconds - 0.1f);
    EXPECT_THAT(notes_, ElementsAre()) << name;
    Wait(0.2f);
    EXPECT_THAT(notes_, ElementsAre("closed")) << name;
  }
}

TEST_F(TypingTest, AMonologueRefusesAnotherWhileItRuns) {
  ASSERT_TRUE(bubble_.Take({"一二三四五", "六七八九十"}, Note("first"), ColorType::White, 0.2f));
  EXPECT_FALSE(bubble_.Take({"插话"}, Note("refused"), ColorType::Drak, 0));
  // The refused call asked for another colour; it must not have changed anything before it was
  // turned down.
  EXPECT_EQ(bubble_.TakeText->GetColor(), kWhite);
  // The first line takes 1.5 seconds and the second is typed by 2.5, so it stands whole here,
  // before the bubble closes at 3.5.
  Wait(2.6f);
  EXPECT_EQ(bubble_.TakeText->GetText(), "六七八九十");
  EXPECT_FALSE(Pick(bubble_.node().WorldRect().Center()));
  Wait(3);
  EXPECT_THAT(notes_, ElementsAre("first"));
  EXPECT_EQ(bubble_.ItemCavas->Alpha(), 0);
}

TEST_F(TypingTest, WaitingMonologuesRunOnceAndInTurnAfterOneThatAnActionStarts) {
  // The first action runs as its bubble closes and takes the bubble at once, ahead of the two that
  // were already waiting.
  bubble_.Take({"一"}, [&] { bubble_.Take({"二"}, Note("chained")); });
  bubble_.TakeWhenFree({"三"}, Note("waited"));
  bubble_.TakeWhenFree({"四"}, Note("waited longer"));
  Wait(1.6f);
  EXPECT_EQ(bubble_.ItemCavas->Alpha(), 1) << "the fade-out of the first must not hide the second";
  Wait(10);
  EXPECT_THAT(notes_, ElementsAre("chained", "waited", "waited longer"));
}

TEST_F(TypingTest, TheIndicatorsDotsComeAndGo) {
  field_.node().Add<TakeingText>();
  // The first entry is the field before the indicator's first frame. The dots do not simply grow
  // from one to two: the second round runs from two down to one.
  EXPECT_THAT(Watch(field_, 95),
              ElementsAre("", "takeing.", "takeing..", "takeing", "takeing..", "takeing.", "takeing", "takeing."));
}

}  // namespace
}  // namespace dravok

/*
 * Covers loose helpers for angles, text, logging and random draws, along with a progress label
 * that is animated over frames. Most are plain calls compared with fixed results; the label needs
 * the running engine, since its number moves as time passes.
 */
#include <gmock/gmock.h>

#include "framework/camera/effect_camera.h"
#include "framework/debug/debug_ex.h"
#include "framework/framework_test.h"
#include "framework/messages/msg_data.h"
#include "framework/utils/math_g.h"
#include "framework/utils/spare_helpers.h"
#include "framework/utils/tool_ex.h"

namespace dravok {
namespace {

using HelperTest = FrameworkTest;

TEST_F(HelperTest, AnglesConvertWithinTheirRangesAndThrowOutside) {
  using namespace ToolEx;
  // An empty result marks an angle that must throw. ConvertTo360 turns the direction round, so 90
  // becomes 360 - 90 = 270, and both ends of its range give 180. The percentage is a twelfth of
  // the angle rounded to a tenth: 100 gives 8.3, and 3 gives 0.25, hence 0.3.
  const struct {
    float (*convert)(float);
    float angle;
    std::optional<float> result;
  } cases[] = {{ConvertTo360, 180, 180},
               {ConvertTo360, -180, 180},
               {ConvertTo360, 0, 0},
               {ConvertTo360, 90, 270},
               {ConvertTo360, 180.5f, {}},
               {ConvertTo30Percentage, 360, 30},
               {ConvertTo30Percentage, 100, 8.3f},
               {ConvertTo30Percentage, 3, 0.3f},
               {ConvertTo30Percentage, -0.1f, {}},
               {ConvertTo180, 190, -10},
               {ConvertTo180, 360, {}}};
  for (const auto& [convert, angle, result] : cases) {
    if (result) {
      EXPECT_FLOAT_EQ(convert(angle), *result) << angle;
    } else {
      EXPECT_THROW(convert(angle), std::out_of_range) << angle;
    }
  }
  // Straight to the left is where a signed angle jumps between 180 and -180; the conversion gives
  // 180 for either.
  EXPECT_FLOAT_EQ(ConvertTo360(PointToAngle({0, 0}, {-1, 0})), 180);
}

TEST_F(HelperTest, ProgressCountsUpAndThenActsOnce) {
  Text& text = Root().AddChild("Progress").Add<Text>();
  int ends = 0;
  ToolEx::IncreaseAnimProgress(
      0, 100, text, [&] { ++ends; }, 3);
  Wait(1);
  // A steady count would stand at 33% after one of the three seconds. This one starts fast and
  // slows: 1 - (2/3)² is 0.556, cut to 55.
  EXPECT_EQ(text.GetText(), "55%");
  EXPECT_EQ(ends, 0);
  // Four seconds have then passed, well beyond the end, so a repeated callback would show in the
  // count.
  Wait(3);
  EXPECT_EQ(text.GetText(), "100%");
  EXPECT_EQ(ends, 1);
}

TEST_F(HelperTest, TextsAreParsedSearchedAndJoined) {
  // ToInt leaves out what is not a number, while ToIntArray below throws on it.
  EXPECT_EQ(MathG::ToInt({"101", "x", " 7", "-3", "s2", "+-1"}), (std::vector{101, 7, -3}));
  EXPECT_THROW(ToolEx::ToIntArray({"1", "x"}), std::invalid_argument);
  // The closing mark in front of the opening one is passed over. Positions count characters, not
  // bytes: the opening mark is at 2.
  EXPECT_EQ(ToolEx::Search_string("】灯【塔】", "【", "】"), std::make_tuple(std::string("塔"), 2, 1));
  // The empty list and the null pointer together leave a single bare mark between 7 and True.
  EXPECT_EQ(DebugEX::GetLog("事件", std::vector{4, 7}, std::vector<std::string>{}, nullptr, true, 0.5f),
            " >>>事件 >>>[0] 4 >>>[1] 7 >>> >>>True >>>0.5");
  // An enumeration by its name, and a value that no enumerator has by its number.
  EXPECT_EQ(DebugEX::GetLog("效果", SceneEffect::Close, eInfoType::bigError, static_cast<eInfoType>(9)),
            " >>>效果 >>>Close >>>bigError >>>9");
}

TEST_F(HelperTest, OnlyListsOfTextsIntegersAndDecimalsAreLoggedByElement) {
  const std::string no_text;
  EXPECT_EQ(DebugEX::GetLog(std::vector<std::string>{"a", no_text}), " >>>[0] a >>>[1] ");
  EXPECT_EQ(DebugEX::GetLog(std::vector{2.5f}), " >>>[0] 2.5");
  // Lists of 64-bit integers and of doubles are logged by their type, even when empty.
  for (const std::string& line : {DebugEX::GetLog(std::vector<std::int64_t>{4, 7}), DebugEX::GetLog(std::vector{0.5}),
                                  DebugEX::GetLog(std::vector<std::int64_t>{})}) {
    EXPECT_THAT(line, testing::StartsWith(" >>>vector<"));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("[0]")));
  }
}

TEST_F(HelperTest, DistinctDrawsFillTheirRangeButRefuseMore) {
  // A multiset keeps repeats, so a value drawn twice would make the comparison fail. The upper
  // bound is exclusive: 3 to 7 offers four values, and a fifth cannot be distinct.
  std::multiset<int> values;
  for (const auto& drawn : CommonMethod::GetHashtableRandomNum(4, 3, 7)) values.insert(drawn.second);
  EXPECT_EQ(values, (std::multiset{3, 4, 5, 6}));
  EXPECT_THROW(CommonMethod::GetHashtableRandomNum(5, 3, 7), std::invalid_argument);
}

}  // namespace
}  // namespace dravok

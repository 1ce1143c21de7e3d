/*
 * Covers general helpers for number and date texts, maps written as strings, weighted and distinct
 * random draws, curves, and small changes to widgets and nodes. The random ones are repeated so
 * that a rare wrong draw has many chances to show. The widget tests depend on the engine's tree
 * and on when a frame ends.
 */
#include "framework/utils/math_g.h"

#include "engine/app/resources.h"
#include "framework/utils/math_g_collections.h"
#include "framework/utils/math_g_format.h"
#include "framework/utils/math_g_geometry.h"
#include "framework/utils/math_g_nodes.h"
#include "framework/utils/math_g_random.h"
#include "framework/utils/math_g_time.h"
#include "support/engine_test.h"

namespace dravok::MathG {
namespace {

using GeneralHelpers = EngineTest;
using IntMap = std::map<int, int>;

TEST_F(GeneralHelpers, Texts) {
  // FixNum leaves 9999 alone, rounds 12.345 to 12.35k and stops at 9999k. ToStringSpecial cuts
  // instead of rounding. A negative time is split first and each part padded by itself, hence the
  // signs behind the zeros.
  const std::pair<std::string, std::string> cases[] = {
      {TimeToString(65), "01:05"},
      {TimeToString(600), "10:00"},
      {TimeToString(-65), "0-1:0-5"},
      {FixNum(9999), "9999"},
      {FixNum(12345), "12.35k"},
      {FixNum(INT32_MAX), "9999k"},
      {ToStringSpecial(-123), "-123"},
      {ToStringSpecial(1234), "1,234"},
      {ToStringSpecial(12345), "12 K"},
      {ToStringSpecial(1234567), "1,234 K"},
      {MathUtils::GetHugeValueNum(12345), "12.3<color=FFE700>K</color>"},
      {ToString(ToArray(ToDateTime("2024-02-29 13:05:09"))), "2024/2/29 13:5:9"},
      {ToString(ToArray(ConvertLongToDateTime(-1))), "1969/12/31 23:59:59"}};
  for (const auto& [made, wanted] : cases) EXPECT_EQ(made, wanted);
  // 2001 had no 29 February. The text is logged as invalid and a date in a later year comes back
  // instead of an exception.
  EXPECT_GT(ToArray(ToDateTime("2001-2-29 0:0:0"))[0], 2001);
  EXPECT_TRUE(Logged("非法时间格式"));
}

TEST_F(GeneralHelpers, Maps) {
  IntMap map = ToDictionaryInt("1:2|3:4:5|1:6", '|', ':');
  EXPECT_TRUE(Logged("错误配置"));
  // The map holds 1:6 and 3:4, since the later entry for key 1 wins and the third part of "3:4:5"
  // is ignored. Adding 1 to key 1 makes 7, key 8 is new, and then the signs turn.
  EXPECT_EQ(Negative(Combine(map, {{1, 1}, {8, 1}})), (IntMap{{1, -7}, {3, -4}, {8, -1}}));
  EXPECT_EQ(GetMaxKey(map, 7), 3);
  // The strict parser refuses a missing value, a value that is no number and a repeated key.
  for (const char* bad : {"1", "1:x", "1:2|1:3"})
    EXPECT_THROW((ToDictionary<int, float>(bad, '|', ':')), std::invalid_argument);
}

TEST_F(GeneralHelpers, Draws) {
  int ones = 0;
  for (int i = 0; i < 400; ++i) {
    ones += RandomDicRights(IntMap{{0, 1}, {1, 1}});
    ASSERT_EQ(RandomDic(IntMap{{0, 0}, {1, 5}}), 1);
    ASSERT_EQ(Sub(ToArrayList(10, 4, 9)), 10);
    // Ten values are asked for, but exactly four different ones come out, and which four is left
    // open.
    const std::vector<int> drawn = GetRandomInt(1, 5, 10);
    const std::set<int> distinct(drawn.begin(), drawn.end());
    ASSERT_TRUE(distinct.size() == 4 && *distinct.begin() >= 1 && *distinct.rbegin() <= 5);
  }
  // With equal weights 200 is expected and the standard deviation is 10, so the margin of 40 is
  // four deviations wide.
  EXPECT_NEAR(ones, 200, 40);
  EXPECT_FALSE(RandomDic(IntMap{{1, 0}}));
  EXPECT_EQ(ToArrayList(-1, 2, 0), (std::vector{-1, 0}));
  EXPECT_EQ(ToGroupDictionary(IntMap{{1, 1}, {2, 2}, {3, 3}}, 2, 0).back(), (IntMap{{2, 2}, {3, 3}}));
  EXPECT_THROW(Random(std::vector<int>()), std::out_of_range);
  EXPECT_THROW(GetRandomIntByRange(3, 3, 1), std::domain_error);
}

TEST_F(GeneralHelpers, Curves) {
  EXPECT_EQ(CacluPascalTriangle(4), (std::vector{1, 3, 3, 1}));
  const std::vector<Vec3> points{{1, 0, 0}, {4, 8, 0}, {8, 0, 4}};
  EXPECT_EQ(BezierCurve(0, points), points.front());
  EXPECT_EQ(BezierCurve(1, points), points.back());
  // With these points and a quarter as the parameter, the weights 0.5625, 0.375 and 0.0625 and
  // their products are exact in binary, so the two formulas can be compared without a tolerance.
  EXPECT_EQ(BezierCurve(0.25f, points), GetBezirePoint(0.25f, points[0], points[1], points[2]));
}

TEST_F(GeneralHelpers, Widgets) {
  resources::RegisterTemplate("System/Misc/LightBtn", [](Node&) {});
  Button& button = Root().AddChild("Button").Add<Button>();
  SetLightBtn(button, 40);
  EXPECT_EQ(FindDeep(Root(), "LightBtn")->Size(), Vec2(40, 40));
  button.on_click.Fire();
  Step();
  // The first click has already removed the light, so this one must cope with its absence.
  button.on_click.Fire();
  EXPECT_FALSE(FindDeep(Root(), "LightBtn"));

  Node& hidden = Root().AddChild("Hidden");
  Node& below = hidden.AddChild("Below");
  hidden.SetActive(false);
  // The hidden node itself changes layer, but the child beneath it keeps 0, although the last
  // argument asks for more than the one node.
  ChangeLayer(hidden, 5, true);
  EXPECT_EQ(std::pair(hidden.layer, below.layer), std::pair(5, 0));

  Text& text = Root().AddChild("Text").SetSize({100, 50}).Add<Text>();
  // The label is 100 wide: two whole characters and the ellipsis are what remains.
  SetTextWithEllipsis(text, "一二三四五");
  EXPECT_EQ(text.GetText(), "一二…");
}

}  // namespace
}  // namespace dravok::MathG

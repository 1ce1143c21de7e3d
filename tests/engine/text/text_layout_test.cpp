/*
 * Checks where rows break, how large a text becomes, and how the text widget wraps, cuts off and
 * shrinks to fit its rectangle.
 */
#include "engine/text/text_layout.h"

#include "engine/core/node.h"
#include "engine/text/utf8.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

// The rows, with a bar between them.
std::string Wrapped(std::string_view text, float ems) {
  const TextLayout layout(text, {.size = 10, .max_width = ems * 10});
  std::u32string rows;
  for (const TextLayout::Row& row : layout.Rows()) {
    if (row.first > 0) rows += U'|';
    for (std::size_t i = row.first; i < row.end; ++i) rows += layout.Glyphs()[i].code;
  }
  return utf8::Encode(rows);
}

TEST(TextLayout, BreaksRowsAsChineseIsSet) {
  EXPECT_EQ(Wrapped("电梯里没有人", 4), "电梯里没|有人");
  EXPECT_EQ(Wrapped("人不见了，重量还在", 4), "人不见|了，重量|还在");
  EXPECT_EQ(Wrapped("他回答“不在”好", 4), "他回答|“不在”|好");
  EXPECT_EQ(Wrapped("那块石Dravok", 4), "那块石|Dravok");
  // A line break belongs to the row that it ends, so it shows before the bar, and an empty
  // paragraph keeps a row.
  EXPECT_EQ(Wrapped("甲\n\n乙", 4), "甲\n|\n|乙");
  EXPECT_EQ(Wrapped("00000000", 3), "00000|000");
  EXPECT_EQ(Wrapped("窄框", 0.2f), "窄|框");
  // A paragraph's last row never holds one character and its full stop alone.
  EXPECT_EQ(Wrapped("想开一家咖啡馆。", 7), "想开一家咖|啡馆。");
  EXPECT_EQ(Wrapped("咖啡馆。\n好", 3), "咖|啡馆。\n|好");
}

TEST(TextLayout, ARowIsAsHighAsItsLargestCharacter) {
  const TextLayout layout("小<size=40>大</size>\n小", {.size = 20, .line_spacing = 1.5f});
  // Width 20 + 40 = 60, height (40 + 20) * 1.5 = 90.
  EXPECT_EQ(layout.Size(), Vec2(60, 90));
}

using TextWidget = EngineTest;

TEST_F(TextWidget, FollowsItsTextAndItsRectangle) {
  Node& node = Root().AddChild("Text").SetSize({90, 90});
  Text& text = node.Add<Text>().SetText("一二三四五六七");
  EXPECT_EQ(text.LineCount(), 3);
  // Characters are 30 wide, so rows hold three; the third row no longer fits the height.
  EXPECT_EQ(text.VisibleCharacterCount(), 6);
  EXPECT_EQ(text.PreferredSize().x, 210);

  node.SetWidth(210);
  EXPECT_EQ(text.LineCount(), 1);
  text.SetText("一二三四五六七八九十");
  EXPECT_EQ(text.LineCount(), 2);
  EXPECT_EQ(text.PreferredSize().x, 300);

  text.SetWrap(false).SetShrinkLimit(10);
  // Ten characters in 210 shrink to 21 each. With a limit of 25 they stop at 250 and stick out.
  EXPECT_NEAR(text.InkRect().Size().x, 210, 0.01f);
  text.SetShrinkLimit(25);
  EXPECT_NEAR(text.InkRect().Size().x, 250, 0.01f);
}

}  // namespace
}  // namespace dravok

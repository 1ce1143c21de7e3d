/*
 * Checks that text is cut and measured by characters instead of bytes, and that markup, even when
 * broken or cut short, gives sensible text and styles.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace dravok {
namespace {

TEST(Utf8, CountsCharactersAndSurvivesDamage) {
  EXPECT_EQ(utf8::Length("电梯A𠀀"), 4);
  EXPECT_EQ(utf8::Substring("电梯失踪案", 2, 2), "失踪");
  EXPECT_EQ(utf8::Substring("电梯", 1, 9), "梯");
  EXPECT_EQ(utf8::Substring("电梯", 5), "");
  // A damaged byte becomes one replacement character, so the two bytes of an unfinished character
  // give two.
  EXPECT_EQ(utf8::Decode("a\xFF电\xE7\x94"), U"a\uFFFD电\uFFFD\uFFFD");
}

TEST(RichText, WhatIsNotATagIsText) {
  // A tag with a bad value stays as text, while a valid one is removed even if its partner is
  // missing.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#67C64C>背包</color>", "背包"},
      {"12.3<color=FFE700>K</color>", "12.3K"},
      {"<size=20><b>未关", "未关"},
      {"多余</color>", "多余"},
      {"1<2<b>>0", "1<2>0"},
      {"<color=#12>a<size=x>b<size=-3><i>", "<color=#12>a<size=x>b<size=-3><i>"},
      {"半<color=#67C6", "半<color=#67C6"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(rich_text::StripTags(markup), plain);
}

TEST(RichText, ClosingATagRestoresTheStyleAroundIt) {
  const auto text = rich_text::Parse("<color=red>甲<size=50><color=#00FF0080>乙</color>丙</color>丁</size>戊");
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text[1].style.color, Color::Hex(0x00FF00, 128 / 255.f));
  EXPECT_EQ(text[2].style.color, Color::Hex(0xFF0000));
  // Tags may cross: the second closing tag ends the red although the size was opened inside it, so
  // the size of 50 stays.
  EXPECT_FALSE(text[3].style.color);
  EXPECT_EQ(text[3].style.size, 50);
  EXPECT_FALSE(text[4].style.size);
}

TEST(RichText, TypingNeverShowsHalfATag) {
  const std::string text = "门<color=red>背<b>包</b></color>。";
  ASSERT_EQ(rich_text::Length(text), 4);
  EXPECT_EQ(rich_text::Prefix(text, 0), "");
  EXPECT_EQ(rich_text::Prefix(text, 1), "门");
  EXPECT_EQ(rich_text::Prefix(text, 2), "门<color=red>背</color>");
  EXPECT_EQ(rich_text::Prefix(text, 3), "门<color=red>背<b>包</b></color>");
  // A count past the end gives the whole text.
  EXPECT_EQ(rich_text::Prefix(text, 9), text);
}

}  // namespace
}  // namespace dravok

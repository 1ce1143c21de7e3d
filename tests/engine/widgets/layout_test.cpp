/*
 * Checks that a stack follows a text that wraps onto more rows, and that it asks for no redraw
 * once settled.
 */
#include "engine/widgets/layout.h"

#include "engine/core/changes.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, AStackGrowsWithItsWrappedTextsAndThenRests) {
  Node& list = Root().AddChild("List").Place(anchor::kTop, {0, 0}, {320, 0});
  auto& stack = list.Add<StackLayout>(Axis::kVertical, 8.f);
  stack.padding = {10, 10, 10, 10};
  stack.stretch_children = stack.fit_height = true;
  Node& first = list.AddChild("First");
  Text& text = first.Add<Text>().SetText("一行");
  first.Add<FitToText>(text);
  list.AddChild("Hidden").SetActive(false);
  Node& second = list.AddChild("Second");

  Step();
  const float row = first.Size().y;
  text.SetText("门在十一点零四分合上此后再没有开过");
  Step();
  EXPECT_GT(first.Size().y, 1.5f * row);
  EXPECT_FLOAT_EQ(second.WorldRect().max.y, 540 - 10 - first.Size().y - 8);
  // Padding 10 + 10, one gap of 8 and the second child's 100 make 128; the hidden child adds
  // neither height nor gap.
  EXPECT_FLOAT_EQ(list.Size().y, first.Size().y + 128);

  // Clears the request left by the change, so that the next answer covers the idle steps alone.
  changes::TakeRedraw();
  Step(3);
  EXPECT_FALSE(changes::TakeRedraw());
}

}  // namespace
}  // namespace dravok

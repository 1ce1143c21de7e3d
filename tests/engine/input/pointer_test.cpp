/*
 * Taps and drags at points on a 1024 by 768 screen and judges the outcome by what the widgets did.
 * Buttons append their letter to one shared string, which tells who was tapped and in which order.
 * The tables empty it with std::exchange after a tap, so that no case leaks into the next.
 */
#include <functional>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

class PointerTest : public EngineTest {
 protected:
  PointerTest() : EngineTest({.screen_size = {1024, 768}}) {}

  static Node& AddSurface(Node& parent) {
    Node& node = parent.AddChild("Surface");
    node.Add<Image>().SetColor(kClear);
    return node;
  }
  Node& AddButton(Node& parent, char name) {
    Node& node = AddSurface(parent);
    node.Add<Button>().on_click.Add(node, [this, name] { taps_ += name; });
    return node;
  }

  std::string taps_;
};

TEST_F(PointerTest, TheTopmostCatcherWinsAndTheTapClimbs) {
  // An empty winner means that the tap was caught but reached no button: a group that is not
  // interactable still covers 'L', while one that is invisible lets the tap through, and so does
  // one at the start of a long fade to zero.
  const struct {
    const char* what;
    void (*change)(Node& frame, Node& lower);
    const char* winner;
  } kCases[] = {
      {"plain", [](Node&, Node&) {}, "U"},
      {"canvas order", [](Node&, Node& lower) { lower.SetCanvasOrder(1); }, "L"},
      {"invisible", [](Node& frame, Node&) { frame.Add<CanvasGroup>(0.f); }, "L"},
      {"fading away", [](Node& frame, Node&) { tween::Fade(frame.Add<CanvasGroup>(), 0, 9); }, "L"},
      {"masked",
       [](Node& frame, Node&) {
         frame.SetMask(true).SetSize({10, 10});
       },
       "L"},
      {"switched off", [](Node& frame, Node&) { frame.Add<CanvasGroup>().interactable = false; }, ""},
  };
  for (const auto& test : kCases) {
    Node& scene = Root().AddChild("Scene");
    Node& lower = AddButton(scene, 'L');
    Node& frame = scene.AddChild("Frame");
    // This surface has no button of its own, so the tap must climb from it to its parent for 'U'
    // to be noted.
    AddSurface(AddButton(frame, 'U'));
    test.change(frame, lower);
    Tap({30, 30});
    EXPECT_EQ(std::exchange(taps_, ""), test.winner) << test.what;
    scene.Destroy();
  }
}

// Nothing else changes between these taps, so the walk of the first is kept for the next.
TEST_F(PointerTest, ATapFindsWhatChangedSinceTheLastOne) {
  AddButton(Root(), 'L');
  Node& upper = AddButton(Root(), 'U');
  const struct {
    const char* what;
    std::function<void()> change;
    const char* winner;
  } kCases[] = {
      {"plain", [] {}, "U"},
      {"letting it through", [&] { upper.Get<Image>()->catches_pointer = false; }, "L"},
      {"catching again", [&] { upper.Get<Image>()->catches_pointer = true; }, "U"},
      {"in a group that lets it through", [&] { upper.Add<CanvasGroup>().catches_pointer = false; }, "L"},
      {"in one that does not", [&] { upper.Get<CanvasGroup>()->catches_pointer = true; }, "U"},
      {"fading away", [&] { tween::Fade(upper.Get<CanvasGroup>(), 0, 9); }, "L"},
      {"shown again",
       [&] {
         // The fade has to end first, because a group on its way to zero lets taps through before
         // its opacity gets there.
         tween::Kill(upper.Get<CanvasGroup>().Get());
         upper.Get<CanvasGroup>()->SetAlpha(1);
       },
       "U"},
      {"moved off",
       [&] {
         upper.SetAnchoredPosition({500, 0});
       },
       "L"},
  };
  for (const auto& test : kCases) {
    test.change();
    Tap({30, 30});
    EXPECT_EQ(std::exchange(taps_, ""), test.winner) << test.what;
  }
}

TEST_F(PointerTest, ADragScrollsWithinBoundsAndCancelsTheTap) {
  Node& view = AddSurface(Root()).SetSize({100, 200}).SetMask(true);
  auto& area = view.Add<ScrollArea>();
  area.content = view.AddChild("Content");
  area.content->Add<StackLayout>(Axis::kVertical).fit_height = true;
  for (const char name : {'a', 'b', 'c', 'd'}) AddButton(*area.content, name);
  area.SetVerticalPosition(1);

  Drag({0, 50}, {0, 53});
  EXPECT_EQ(taps_, "a");
  // Four buttons of 100 make 400 of content in a view of 200, so this drag of 550 stops at the
  // lower end after 200. It starts on 'b', which must not count as tapped, and leaves 'd' at -50
  // for the last tap.
  Drag({0, -50}, {0, 500});
  Wait(1);
  EXPECT_NEAR(area.VerticalPosition(), 0, 0.001f);
  Tap({0, -50});
  EXPECT_EQ(taps_, "ad");
}

TEST_F(PointerTest, SlidersAndTogglesFollowTheFinger) {
  auto& slider = AddSurface(Root()).Add<Slider>();
  auto& toggle = AddSurface(Root()).SetLocalPosition(Vec2(300, 0)).Add<Toggle>();
  Tap({25, 0});
  EXPECT_NEAR(slider.Value(), 0.75f, 0.001f);
  // The slider is 100 wide around 0, so 25 gave (25 + 50) / 100 = 0.75, and 300 is held to 1. The
  // toggle lies under the release, but the press began elsewhere, so it stays off.
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_FALSE(toggle.IsOn());
  Tap(toggle.node());
  EXPECT_TRUE(toggle.IsOn());
}

}  // namespace
}  // namespace dravok

/*
 * Compares the list of visible graphics that the engine collects with one worked out by a plain
 * recursion over the nodes. One scene goes through a series of changes that add up, and after each
 * of them both lists must agree in graphics and order. Place, size, clip and pointer catching are
 * then checked against the nodes' own answers. The plain recursion keeps nothing between calls, so
 * it can't share a mistake in what the engine's walk copies.
 */
#include "engine/render/visible.h"

#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

using VisibleTest = EngineTest;

// What the walk must find, by the nodes' own answers: each enabled graphic of a shown node, in the order of the tree.
void Expect(const Node& node, float opacity, std::vector<Graphic*>& graphics) {
  if (!node.ActiveSelf() || node.Doomed()) return;
  if (const auto group = node.Get<CanvasGroup>()) opacity *= group->Alpha();
  // Opacity is a product down the tree, so a group at zero hides everything below it, whatever the
  // groups further down say.
  if (opacity <= 0) return;
  for (const auto& component : node.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled()) {
      graphics.push_back(graphic);
    }
  }
  // Children come after the node's own graphics and in child order, so what is later in the list
  // lies in front.
  for (int i = 0; i < node.ChildCount(); ++i) Expect(node.Child(i), opacity, graphics);
}

// A walk after a change copies what the change left alone; it must find what a first walk would.
TEST_F(VisibleTest, AWalkAfterAChangeFindsWhatAFirstWalkWould) {
  std::vector<Node*> cards;
  for (int i = 0; i < 6; ++i) {
    Node& card = Root().AddChild("Card").SetSize({180, 100}).SetAnchoredPosition(Vec2(i * 200 - 500, 0));
    card.Add<Image>();
    // Starts out not catching, so that a later case can switch it on below a card that was
    // switched off.
    card.AddChild("Mark").SetSize({20, 20}).Add<Image>().catches_pointer = false;
    cards.push_back(&card);
  }
  Node& tray = Root().AddChild("Tray").SetAnchoredPosition({0, -200});
  const auto mark = [&](int card) { return cards[card]->Find("Mark"); };
  const struct {
    const char* what;
    std::function<void()> change;
  } kChanges[] = {
      {"nothing", [] {}},
      {"a move",
       [&] {
         cards[0]->SetAnchoredPosition({0, 300});
       }},
      {"a move below",
       [&] {
         mark(1)->SetAnchoredPosition({30, 0});
       }},
      {"a pivot",
       [&] {
         cards[1]->SetPivot({0, 0});
       }},
      {"a scale", [&] { cards[2]->SetScale(2); }},
      {"hidden", [&] { mark(2)->SetActive(false); }},
      {"switched off", [&] { cards[3]->Get<Image>()->SetEnabled(false); }},
      {"no longer catching", [&] { cards[4]->Get<Image>()->catches_pointer = false; }},
      {"catching", [&] { mark(4)->Get<Image>()->catches_pointer = true; }},
      {"invisible", [&] { cards[5]->Add<CanvasGroup>(0.f); }},
      {"visible again", [&] { cards[5]->Get<CanvasGroup>()->SetAlpha(1); }},
      {"letting the pointer through", [&] { cards[5]->Get<CanvasGroup>()->catches_pointer = false; }},
      {"to the front", [&] { cards[0]->BringToFront(); }},
      {"onto the tray", [&] { cards[1]->SetParent(tray, Keep::kPlaceOnScreen); }},
      {"the tray moves",
       [&] {
         tray.SetAnchoredPosition({100, -250});
       }},
      {"the tray masks",
       [&] {
         tray.SetMask(true).SetSize({10, 10});
       }},
      {"doomed", [&] { cards[2]->Destroy(); }},
      {"gone", [] {}},
      {"a new one", [&] { tray.AddChild("Card").Add<Image>(); }},
  };
  for (const auto& test : kChanges) {
    test.change();
    const std::vector<Visible> found = CollectVisible();
    std::vector<Graphic*> graphics;
    for (int i = 0; i < Root().ChildCount(); ++i) Expect(Root().Child(i), 1, graphics);
    // Has to stop the test, because the loop below uses one index for both lists.
    ASSERT_EQ(found.size(), graphics.size()) << test.what;
    for (std::size_t i = 0; i < found.size(); ++i) {
      const Visible& shown = found[i];
      const Node& node = shown.graphic->node();
      EXPECT_EQ(shown.graphic, graphics[i]) << test.what;
      const Transform2D world = node.WorldTransform();
      // Places are allowed a larger error than axes, as they are numbers in the hundreds and the
      // axes are near one.
      EXPECT_NEAR(shown.transform.origin.x, world.origin.x, 1e-3f) << test.what;
      EXPECT_NEAR(shown.transform.origin.y, world.origin.y, 1e-3f) << test.what;
      EXPECT_NEAR(shown.transform.x_axis.x, world.x_axis.x, 1e-5f) << test.what;
      EXPECT_EQ(shown.rect.Size(), node.Size()) << test.what;
      bool catches = shown.graphic->catches_pointer;
      // One group that lets the pointer through is enough to open everything below it, even if a
      // nearer group catches. The loop ends before the root, which has no parent.
      for (const Node* above = &node; above->Parent(); above = above->Parent().Get()) {
        if (const auto group = above->Get<CanvasGroup>()) catches = catches && group->catches_pointer;
      }
      EXPECT_EQ(shown.catches_pointer, catches) << test.what;
      // The tray becomes 10 wide in the same case that makes it a mask, so a width below 20 tells
      // that it masks. A clip that narrow must then belong to the graphics within the tray and to
      // no others.
      const bool masked = node.IsWithin(tray) && tray.WorldRect().Size().x < 20;
      EXPECT_EQ(shown.clip.Size().x < 20, masked) << test.what;
    }
    // Comes after the checks, so a change is first seen before a frame has passed: the destroyed
    // card must be missing while it is still doomed. The "gone" case changes nothing and looks
    // again after this step.
    Step();
  }
}

}  // namespace
}  // namespace dravok

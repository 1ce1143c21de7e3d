/*
 * Paints small scenes into textures that only count their writes, and compares the draw lists that
 * come out. Some tests look at the cost: draw calls, texture writes and the number of vertices.
 * Others take a picture that was built up over many changes, make the painter forget what it kept,
 * and require that painting the same scene from nothing gives an equal list. Paint works without a
 * Step, so a test decides itself how many pictures see one state of the scene.
 */
#include "engine/render/painter.h"

#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "engine/text/utf8.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

class CountingTexture : public Texture {
 public:
  explicit CountingTexture(int& writes) : writes_(writes) {}
  void Write(int, int, const Bitmap&) override { ++writes_; }

 private:
  int& writes_;
};

class PainterTest : public EngineTest {
 protected:
  const DrawList& Paint() { return painter_.PaintScene(Painter::Mode::kMoving); }

  // A card mixes what could split a batch: a mask, a rounded and bordered box, a picture, and bold
  // and plain text in two scripts.
  Node& AddCard(Vec2 position) {
    Node& card = Root().AddChild("Card").SetSize({180, 100}).SetAnchoredPosition(position).SetMask(true);
    card.Add<Image>().SetCornerRadius(8).SetBorder(2, kBlack);
    card.AddChild("Icon").SetSize({40, 40}).Add<Image>().SetSprite({"Pictures/stone"});
    card.AddChild("Title").Stretch().Add<Text>().SetText("电梯<b>失踪</b>案 File");
    return card;
  }

  // Declared before the painter so that it outlives it: members are destroyed in reverse order,
  // and the textures hold a reference to this counter.
  int writes_ = 0;
  Painter painter_{[this](int, int) { return std::make_unique<CountingTexture>(writes_); }};
};

TEST_F(PainterTest, ABoardOfCardsIsOneDrawCall) {
  // Ten columns and six rows: card 59 lies at x = 9 * 190 - 855 = 855 and y = 5 * 150 - 400 = 350.
  // Steps of 190 and 150 keep cards of 180 by 100 from overlapping.
  for (int i = 0; i < 60; ++i) AddCard(Vec2(i % 10 * 190 - 855, i / 10 * 150 - 400));
  EXPECT_EQ(Paint().DrawCalls(), 1);
}

TEST_F(PainterTest, ScalingRasterisesNothingUntilItEnds) {
  Node& card = AddCard({0, 0});
  Paint();
  const int before = writes_;
  for (float scale = 0.1f; scale < 1.3f; scale += 0.04f) {
    card.SetScale({scale, scale, 1});
    Paint();
  }
  EXPECT_EQ(writes_, before);
  // The first paint that finds the same scale as the one before it; this is how the painter learns
  // that the scaling is over and that sharp glyphs are worth writing.
  Paint();
  EXPECT_GT(writes_, before);
}

TEST_F(PainterTest, ALargePictureShowsAtOnceAndSharpensWithoutAChangeToTheScene) {
  Paint();
  Root().AddChild("Stone").SetSize({800, 800}).Add<Image>().SetSprite({"Pictures/stone"});
  // Of the first two corners drawn: a list can hold vertices that it no longer draws.
  const auto texels_across = [](const DrawList& list) {
    // Goes through the indices, because the vertices at the front of the list may be stale ones.
    const auto corner = [&](std::size_t i) { return list.vertices().at(list.indices().at(i)).texel; };
    return corner(1).x - corner(0).x;
  };
  // The first paint may use a coarse version, under 200 texels for 800 units; the later ones must
  // reach one texel for each unit with the scene untouched.
  EXPECT_LT(texels_across(Paint()), 200);
  while (painter_.WantsAnotherFrame()) Paint();
  EXPECT_EQ(texels_across(Paint()), 800);
}

TEST_F(PainterTest, NoGlyphIsLostWhenTheAtlasFills) {
  Text& text = Root().AddChild("Page").Stretch().Add<Text>().SetFontSize(150).SetLineSpacing(1);
  // Fifteen pages of 60 new characters. At size 150 a row of the 1920 wide canvas takes 12, so a
  // page is five rows, 750 high, and fits. A glyph gives four vertices, so one left out would
  // bring the count below 240.
  for (char32_t first = U'一'; first < U'一' + 900; first += 60) {
    std::u32string page;
    for (char32_t code = first; code < first + 60; ++code) page += code;
    text.SetText(utf8::Encode(page));
    ASSERT_EQ(Paint().vertices().size(), 60u * 4);
  }
}

// What is painted anew leaves its old vertices behind in the list, which must drop them before they pile up.
TEST_F(PainterTest, ACardMovedForLongLeavesTheListAsSmallAsItWas) {
  std::vector<Node*> cards;
  for (int i = 0; i < 20; ++i) cards.push_back(&AddCard(Vec2(i % 5 * 190 - 400, i / 5 * 150 - 200)));
  // A copy, since Paint returns a reference and the list behind it may change with the next paint.
  const DrawList first = Paint();
  const std::size_t fresh = first.vertices().size();
  for (int frame = 0; frame < 300; ++frame) {
    // Runs through 0, 5, ... 195 and starts again, so the card is somewhere else in each frame and
    // has to be painted anew.
    cards[7]->SetAnchoredPosition(Vec2(frame % 40 * 5, 0));
    Step();
    ASSERT_LT(Paint().vertices().size(), 2 * fresh) << "frame " << frame;
  }
  const DrawList moved = Paint();
  EXPECT_FALSE(moved == first);
  painter_.Forget();
  EXPECT_EQ(moved, Paint());
}

// What did not change is copied from the last picture; each change must still show as if all were painted afresh.
TEST_F(PainterTest, ACopiedPictureIsTheOneThatPaintingAfreshGives) {
  // Large enough for a texture of its own.
  Root().AddChild("Backdrop").SetSize({400, 400}).Add<Image>().SetSprite({"Pictures/stone"});
  std::vector<Node*> cards;
  for (int i = 0; i < 12; ++i) cards.push_back(&AddCard(Vec2(i % 4 * 200 - 300, i / 4 * 150 - 150)));
  Node& shelf = Root().AddChild("Shelf").SetSize({600, 120}).SetAnchoredPosition({0, -300});
  shelf.Add<Image>().SetColor(kBlack);
  const auto image = [&](int card) { return cards[card]->Get<Image>(); };
  const auto title = [&](int card) { return cards[card]->Find("Title")->Get<Text>(); };
  const struct {
    const char* what;
    std::function<void()> change;
  } kChanges[] = {
      {"nothing", [] {}},
      {"a move",
       [&] {
         cards[1]->SetAnchoredPosition({40, 300});
       }},
      {"a move below",
       [&] {
         cards[2]->Find("Icon")->SetAnchoredPosition({-50, 0});
       }},
      {"a colour", [&] { image(3)->SetColor(kBlack); }},
      {"a text", [&] { title(4)->SetText("另一张"); }},
      {"a border", [&] { image(5)->SetBorder(6, kWhite); }},
      {"hidden", [&] { cards[6]->SetActive(false); }},
      {"shown again", [&] { cards[6]->SetActive(true); }},
      {"switched off", [&] { image(7)->SetEnabled(false); }},
      {"brought to the front", [&] { cards[0]->BringToFront(); }},
      {"moved onto another", [&] { cards[8]->SetParent(shelf); }},
      {"a group's opacity", [&] { cards[9]->Add<CanvasGroup>(0.5f); }},
      {"its change", [&] { cards[9]->Get<CanvasGroup>()->SetAlpha(0.25f); }},
      {"a mask", [&] { cards[10]->SetMask(false); }},
      {"a turn", [&] { cards[4]->SetRotation(30); }},
      {"the whole board",
       [&] {
         shelf.SetAnchoredPosition({0, 250});
       }},
      {"a new card",
       [&] {
         AddCard({-100, 100});
       }},
      {"a card gone", [&] { cards[3]->Destroy(); }},
      // The list is in canvas order, not the walk's, until the card is back in its place.
      {"a canvas order", [&] { cards[11]->SetCanvasOrder(1); }},
      {"it ends", [&] { cards[11]->SetCanvasOrder(0); }},
      {"a move after it",
       [&] {
         cards[11]->SetAnchoredPosition({0, 0});
       }},
  };
  // The changes add up, so a late case also runs over what the earlier ones left: the shelf that
  // moves already carries card 8.
  for (const auto& test : kChanges) {
    test.change();
    Step();
    // Lets pictures and glyphs finish sharpening first, or the two lists could differ in their
    // texels alone. The limit of ten ends the loop if the painter keeps asking.
    for (int frame = 0; frame < 10 && painter_.WantsAnotherFrame(); ++frame) Paint();
    const DrawList copied = Paint();
    painter_.Forget();
    EXPECT_EQ(copied, Paint()) << test.what;
  }
}

}  // namespace
}  // namespace dravok

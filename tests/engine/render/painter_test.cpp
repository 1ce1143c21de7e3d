#include "engine/render/painter.h"

#include "engine/core/node.h"
#include "engine/text/utf8.h"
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

  Node& AddCard(Vec2 position) {
    Node& card = Root().AddChild("Card").SetSize({180, 100}).SetAnchoredPosition(position).SetMask(true);
    card.Add<Image>().SetCornerRadius(8).SetBorder(2, kBlack);
    card.AddChild("Icon").SetSize({40, 40}).Add<Image>().SetSprite({"Pictures/stone"});
    card.AddChild("Title").Stretch().Add<Text>().SetText("电梯<b>失踪</b>案 File");
    return card;
  }

  int writes_ = 0;
  Painter painter_{[this](int, int) { return std::make_unique<CountingTexture>(writes_); }};
};

TEST_F(PainterTest, ABoardOfCardsIsOneDrawCall) {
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
  Paint();
  EXPECT_GT(writes_, before);
}

TEST_F(PainterTest, ALargePictureShowsAtOnceAndSharpensWithoutAChangeToTheScene) {
  Paint();
  Root().AddChild("Stone").SetSize({800, 800}).Add<Image>().SetSprite({"Pictures/stone"});
  const auto texels_across = [](const DrawList& list) {
    return list.vertices().at(1).texel.x - list.vertices().at(0).texel.x;
  };
  EXPECT_LT(texels_across(Paint()), 200);
  while (painter_.WantsAnotherFrame()) Paint();
  EXPECT_EQ(texels_across(Paint()), 800);
}

TEST_F(PainterTest, NoGlyphIsLostWhenTheAtlasFills) {
  Text& text = Root().AddChild("Page").Stretch().Add<Text>().SetFontSize(150).SetLineSpacing(1);
  for (char32_t first = U'一'; first < U'一' + 900; first += 60) {
    std::u32string page;
    for (char32_t code = first; code < first + 60; ++code) page += code;
    text.SetText(utf8::Encode(page));
    ASSERT_EQ(Paint().vertices().size(), 60u * 4);
  }
}

}  // namespace
}  // namespace dravok

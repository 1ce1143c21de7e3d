/*
 * Draws scenes off screen with the real renderer and reads single pixels or counts the ones of a
 * colour. Points are given in canvas units around the centre, and the screen has half the canvas's
 * size, so a pixel covers two units and an area in pixels is a quarter of the one in units. At and
 * Count capture anew at each call, so they show a change made just before without a Step.
 */
#include <algorithm>

#include "engine/app/screen.h"
#include "engine/backend/display.h"
#include "engine/core/node.h"
#include "engine/render/material.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/line_renderer.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Pixel kBlackPixel{0, 0, 0, 255}, kWhitePixel{255, 255, 255, 255}, kRedPixel{255, 0, 0, 255};

// What the real renderer draws, on a screen of half the canvas's size.
class Pixels : public EngineTest {
 protected:
  Pixels() : EngineTest({.screen_size = {960, 540}}) {}

  template <class T>
  T& Add(Node& parent, Vec2 size) {
    return parent.AddChild("Graphic").SetSize(size).template Add<T>();
  }

  Pixel At(Vec2 point) {
    const glm::ivec2 pixel(screen::ToPixel(point));
    return display_.Capture().at(pixel.x, pixel.y);
  }

  // Counts exact matches, so a pixel blended at an edge belongs to neither colour.
  int Count(Pixel pixel) { return static_cast<int>(std::ranges::count(display_.Capture().pixels, pixel)); }

  Display display_{Display::Kind::kOffscreen};
};

TEST_F(Pixels, ABoxHasSharpEdgesRoundCornersAndABorder) {
  Image& image = Add<Image>(Root(), {200, 100});
  image.node().SetAnchoredPosition({0.7f, 200.7f});
  // The position lies off the pixel grid on purpose. The two counts add up to the whole screen,
  // 5000 + 513400 = 518400, which leaves no room for a blended edge.
  EXPECT_EQ(Count(kWhitePixel), 100 * 50);
  EXPECT_EQ(Count(kBlackPixel), 960 * 540 - 100 * 50);

  image.SetCornerRadius(40).SetBorder(10, kRed);
  EXPECT_EQ(At({0, 200}), kWhitePixel);
  EXPECT_EQ(At({0, 245}), kRedPixel);
  // Inside the rectangle but outside its rounding: the corner's circle has its centre near {60,
  // 210} and a radius of 40, and this point is about 50 away.
  EXPECT_EQ(At({96, 246}), kBlackPixel);
  image.SetOutline(10);
  EXPECT_EQ(At({0, 200}), kBlackPixel);
  EXPECT_EQ(At({0, 245}), kWhitePixel);
}

TEST_F(Pixels, AFillStartsFromItsSide) {
  Image& image = Add<Image>(Root(), {200, 200}).SetFill(0.7f);
  // Points in the part that is filled last. From left to right, 0.7 of 200 ends at x = 40, so 60
  // is still empty and -60 is full. Of 100 * 100 pixels 7000 are filled; the tolerance is for
  // slanted edges.
  const std::pair<FillMethod, Vec2> last_filled[] = {{FillMethod::kLeftToRight, {60, 0}},
                                                     {FillMethod::kRightToLeft, {-60, 0}},
                                                     {FillMethod::kBottomToTop, {0, 60}},
                                                     {FillMethod::kTopToBottom, {0, -60}},
                                                     {FillMethod::kClockwise, {-60, -4}}};
  for (const auto& [method, point] : last_filled) {
    image.SetFillMethod(method);
    EXPECT_EQ(At(point), kBlackPixel);
    EXPECT_EQ(At(-point), kWhitePixel);
    EXPECT_NEAR(Count(kWhitePixel), 7000, 150);
  }
}

TEST_F(Pixels, MasksAndGroupsReachWhatIsBelowThem) {
  Node& frame = Root().AddChild("Frame").SetSize({100, 100}).SetMask(true);
  Image& image = Add<Image>(frame, {400, 400});
  image.node().SetRotation(30);
  // The turned image still covers the whole frame, so what is left is the mask's own 50 by 50
  // pixels. The same must hold once a material is set.
  EXPECT_EQ(Count(kWhitePixel), 50 * 50);
  image.SetMaterial(Material().SetFloat("_PinchUvAmount", 0.01f));
  EXPECT_EQ(Count(kWhitePixel), 50 * 50);
  frame.Add<CanvasGroup>().SetAlpha(0.5f);
  // Half of 255 is 127.5, which may be rounded either way.
  EXPECT_NEAR(At({0, 0}).r, 128, 1);
  image.ClearMaterial();
  EXPECT_NEAR(At({0, 0}).r, 128, 1);
}

TEST_F(Pixels, TextIsSolidInItsColoursAndWhereItWasMeasured) {
  Text& text = Add<Text>(Root(), {600, 200}).SetFontSize(120).SetText("一<color=red>一</color>");
  text.SetAlignment(anchor::kLeft);
  // The text starts at -300 and its characters are 120 wide, so their middles are at -240 and
  // -120. The character is a single flat stroke, which leaves 30 above the middle empty.
  EXPECT_EQ(At({-240, 0}), kWhitePixel);
  EXPECT_EQ(At({-120, 0}), kRedPixel);
  EXPECT_EQ(At({-240, 30}), kBlackPixel);
}

TEST_F(Pixels, PicturesStretchAndRepeatAndLinesJoinTheirPoints) {
  Image& image = Add<Image>(Root(), {1600, 200}).SetSprite({"Pictures/stone"});
  EXPECT_NE(At({250, 0}), kBlackPixel);
  EXPECT_EQ(At({795, 95}), kBlackPixel);
  image.SetSprite({"Pictures/nothing"});
  EXPECT_EQ(At({0, 0}), kBlackPixel);
  EXPECT_TRUE(Logged("Pictures/nothing"));

  Add<RawImage>(Root(), {400, 200}).SetSprite({"Pictures/stone"}).SetUv({{0, 0}, {2, 1}});
  EXPECT_NE(At({-100, 0}), kBlackPixel);
  // Two repeats share 400 units, so these points are the middles of two equal copies.
  EXPECT_EQ(At({-100, 0}), At({100, 0}));

  Add<LineRenderer>(Root(), {0, 0}).SetPoints({{0, 200, 0}, {200, 400, 0}}).SetWidth(10);
  // The middle of the line, though its node has no size. The next point is 30 higher, about 21
  // from the line, and half the width is 5.
  EXPECT_EQ(At({100, 300}), kWhitePixel);
  EXPECT_EQ(At({100, 330}), kBlackPixel);
}

TEST_F(Pixels, EveryEffectChangesPicturesAndTexts) {
  const Material materials[] = {
      Material().SetFloat("_Glow", 1),
      Material().SetFloat("_FadeAmount", 0.5f),
      Material().SetFloat("_PixelateSize", 30).SetKeyword("PIXELATE_ON", true),
      Material().SetColor("_GreyscaleTintColor", kBlack),
      Material().SetFloat("_GrassSpeed", 5.5f),
      Material().SetFloat("_HsvBright", 1),
      Material().SetFloat("_ShineGlow", 12),
      Material().SetFloat("_PinchUvAmount", 0.5f),
      Material().SetFloat("_GlitchAmount", 20),
  };
  Graphic* graphics[] = {&Add<Image>(Root(), {300, 300}).SetSprite({"Pictures/stone"}),
                         &Add<Text>(Root(), {600, 200}).SetFontSize(100).SetText("<color=grey>神秘黑影")};
  for (Graphic* graphic : graphics) {
    for (Graphic* other : graphics) other->SetEnabled(other == graphic);
    // Taken before a material is set, as the picture that all the effects are compared with.
    const Bitmap plain = display_.Capture();
    const auto changed_by = [&](const Material& material) {
      graphic->SetMaterial(material);
      const Bitmap shown = display_.Capture();
      int changed = 0;
      for (std::size_t i = 0; i < plain.pixels.size(); ++i)
        changed += std::abs(plain.pixels[i].g - shown.pixels[i].g) > 8;
      return changed;
    };
    for (const Material& material : materials) EXPECT_GT(changed_by(material), 100) << &material - materials;
    // This effect needs both its keyword and its size. A count of zero also shows that a new
    // material replaces the last one entirely, as the glitch was set just before.
    EXPECT_EQ(changed_by(Material().SetKeyword("PIXELATE_ON", true)), 0);
    EXPECT_EQ(changed_by(Material().SetFloat("_PixelateSize", 30)), 0);
  }
}

TEST_F(Pixels, AStillScreenIsNotDrawnAgain) {
  Text& text = Add<Text>(Root(), {600, 200}).SetText("静");
  EXPECT_TRUE(display_.Draw());
  EXPECT_FALSE(display_.Draw());

  text.node().SetScale({1.2f, 1.2f, 1});
  EXPECT_TRUE(display_.Draw());
  EXPECT_TRUE(display_.Draw()) << "once more, to sharpen it";
  EXPECT_FALSE(display_.Draw());

  text.SetMaterial(Material().SetFloat("_GlitchAmount", 20));
  display_.Draw();
  // Only time passes here: an effect that moves has to be drawn again although nothing in the
  // scene was touched.
  Step();
  EXPECT_TRUE(display_.Draw());
}

}  // namespace
}  // namespace dravok

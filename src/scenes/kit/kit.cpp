/*
 * Builds the widgets that the scenes are made of, in layers: a box places a node, a shape puts an
 * image on it, and panels, buttons and the other controls add pointer handling and behaviour on
 * top. An image starts as decoration that lets the pointer through, and only what goes through
 * AddSurface catches it. Controls come back wired to their own parts, such as a slider to its fill
 * and knob, while the handlers are left to the caller. Children added later lie over earlier ones,
 * so the order of the calls is part of the look.
 */
#include "scenes/kit/kit.h"

#include <algorithm>

namespace dravok::kit {
namespace {

// An edge of alpha 0 stands for no border: AddButton calls SetBorder only above that.
struct ButtonColors {
  Color face;
  Color edge;
  theme::TextStyle caption;
};

// In the order of `Look`.
constexpr ButtonColors kButtonColors[] = {
    {theme::kPanel, theme::kEdge, theme::kBody},
    {theme::kAccent, kClear, theme::kStrong.In(theme::kInk)},
    {theme::kThread, kClear, theme::kStrong},
    {theme::kPaper, theme::kInk, theme::kBody.In(theme::kInk)},
    {kClear, kClear, theme::kBody},
};

// AddShape switches catching off, so it has to be switched on after that call. With kClear the
// surface is unseen but still takes presses.
Image& AddSurface(Node& parent, std::string name, const Spot& spot, Color color, float radius = 0) {
  Image& image = AddShape(parent, std::move(name), spot, color, radius);
  image.catches_pointer = true;
  return image;
}

// A grey veil shows a press on light and dark faces alike.
Button& MakeButton(Image& face) {
  Button& button = face.node().Add<Button>();
  // Both callers add their caption or icon first, so the cover lies over it. Being a shape, it
  // does not take the press away from the face.
  button.press_cover = AddShape(face.node(), "Pressed", Whole(), theme::kDim.WithAlpha(0.3f), theme::kRadius);
  button.press_cover->SetEnabled(false);
  return button;
}

// Widens the area that reacts, not the picture, by half of what is lacking on each side. A 420 by
// 64 button gets (72 - 64) / 2 = 4 above and below; its width gives (72 - 420) / 2 = -174, which
// is clamped to 0.
void WidenToFinger(Image& face, const Spot& spot) {
  // A stretched spot leaves `size` at 0, which would count as lacking all 72 and add 36 on every
  // side.
  if (spot.insets) return;
  const Vec2 lack = (Vec2(theme::kTouch, theme::kTouch) - spot.size) * 0.5f;
  face.touch_margin = {std::max(lack.x, 0.f), std::max(lack.y, 0.f)};
}

}  // namespace

Node& AddBox(Node& parent, std::string name, const Spot& spot) {
  return spot.ApplyTo(parent.AddChild(std::move(name)));
}

// Hidden twice over, by the inactive node and by the opacity, so showing it takes both.
CanvasGroup& AddOverlay(Node& parent, std::string name) {
  return AddBox(parent, std::move(name), Whole()).SetActive(false).Add<CanvasGroup>(0.f);
}

Image& AddShape(Node& parent, std::string name, const Spot& spot, Color color, float radius) {
  Image& image = AddBox(parent, std::move(name), spot).Add<Image>();
  image.SetCornerRadius(radius).SetColor(color);
  image.catches_pointer = false;
  return image;
}

Image& AddPicture(Node& parent, std::string name, const Spot& spot, std::string picture, Color color) {
  return AddShape(parent, std::move(name), spot, color).SetSprite({std::move(picture)});
}

Image& AddShadow(Node& parent, const Spot& spot) {
  Image& shadow = AddShape(parent, "Shadow", spot, theme::kShadow, theme::kRadius).SetSoftness(14);
  // Added to the position that the spot has set, so the shadow falls 3 right and 6 down of it from
  // whichever anchor.
  shadow.node().SetAnchoredPosition(shadow.node().AnchoredPosition() + Vec2(3, -6));
  return shadow;
}

Text& AddText(Node& parent, std::string name, const Spot& spot, const theme::TextStyle& style, std::string content,
              Vec2 alignment) {
  Text& text = AddBox(parent, std::move(name), spot).Add<Text>();
  text.SetFont(style.font).SetFontSize(style.size).SetLineSpacing(style.line_spacing).SetAlignment(alignment);
  text.SetText(std::move(content)).SetColor(style.color);
  return text;
}

Image& AddPanel(Node& parent, std::string name, const Spot& spot, Color color) {
  return AddSurface(parent, std::move(name), spot, color, theme::kRadius).SetBorder(theme::kEdgeWidth, theme::kEdge);
}

Image& AddShade(Node& parent, Color color) { return AddSurface(parent, "Shade", Whole(), color); }

Button& AddButton(Node& parent, std::string name, const Spot& spot, std::string caption, Look look) {
  const ButtonColors& colors = kButtonColors[static_cast<int>(look)];
  Image& face = AddSurface(parent, std::move(name), spot, colors.face, theme::kRadius);
  if (colors.edge.a > 0) face.SetBorder(theme::kEdgeWidth, colors.edge);
  WidenToFinger(face, spot);
  // A long caption may shrink from 30 to 24 to stay within the 12 at either side.
  AddText(face.node(), "Caption", Whole({12, 0, 12, 0}), colors.caption, std::move(caption))
      .SetShrinkLimit(theme::kCaption.size);
  return MakeButton(face);
}

// Only for buttons from AddButton: icon buttons and tap areas have no child of this name, and the
// lookup is dereferenced unchecked.
Text& CaptionOf(const Button& button) { return *button.node().Find("Caption")->Get<Text>(); }

Button& AddIconButton(Node& parent, std::string name, const Spot& spot, const std::string& icon, Color color) {
  Image& face = AddSurface(parent, std::move(name), spot, kClear);
  WidenToFinger(face, spot);
  AddPicture(face.node(), "Icon", At({0, 0}, {44, 44}), "Pictures/Icons/" + icon, color);
  return MakeButton(face);
}

Button& AddCloseButton(Node& panel, Color color) {
  return AddIconButton(panel, "Close", At(anchor::kTopRight, {-16, -12}, {88, 88}), "close", color);
}

// Unlike the other buttons it has no press cover and is not widened, so the caller's spot has to
// be big enough for a finger.
Button& AddTapArea(Node& parent, std::string name, const Spot& spot) {
  return AddSurface(parent, std::move(name), spot, kClear).node().Add<Button>();
}

Slider& AddSlider(Node& parent, std::string name, const Spot& spot) {
  constexpr float kKnob = 40;
  Image& area = AddSurface(parent, std::move(name), spot, kClear);
  WidenToFinger(area, spot);
  // Replaces the x that WidenToFinger has just set, hence the order: a finger may land up to a
  // knob's width beyond either end.
  area.touch_margin.x = kKnob;
  Node& track = AddShape(area.node(), "Track", At({0, 0}, {0, 8}), theme::kEdge, 4).node();
  // With the anchors on both sides, the spot's width of 0 comes to the full width of the area.
  track.SetAnchors(anchor::kLeft, anchor::kRight);

  Slider& slider = area.node().Add<Slider>();
  slider.fill = AddShape(track, "Fill", Whole(), theme::kAccent, 4);
  slider.knob = AddShape(area.node(), "Knob", At({0, 0}, {kKnob, kKnob}), theme::kPaper, kKnob / 2).node();
  return slider;
}

Toggle& AddToggle(Node& parent, std::string name, const Spot& spot, std::string caption) {
  Image& area = AddSurface(parent, std::move(name), spot, kClear);
  WidenToFinger(area, spot);
  Node& box = AddPanel(area.node(), "Box", At(anchor::kLeft, {0, 0}, {44, 44}), theme::kRaised).node();
  AddText(area.node(), "Caption", Whole({64, 0, 0, 0}), theme::kBody, std::move(caption), anchor::kLeft);

  // Sits on the area and not on the box, so a tap on the caption counts too.
  Toggle& toggle = area.node().Add<Toggle>();
  toggle.mark = AddShape(box, "Mark", At({0, 0}, {24, 24}), theme::kAccent, 3).node();
  return toggle;
}

Node& AddThumb(Node& view, Axis axis) {
  const Vec2 corner = axis == Axis::kVertical ? anchor::kTopRight : anchor::kBottomLeft;
  return AddShape(view, "Thumb", At(corner, {0, 0}, {6, 6}), theme::kDim.WithAlpha(0.6f), 3).node();
}

ScrollArea& AddScrollList(Node& parent, std::string name, const Spot& spot, float spacing) {
  Node& view = AddSurface(parent, std::move(name), spot, kClear).node().SetMask(true);
  StackLayout& list = AddStack(view, "Content", At(anchor::kTop, {0, 0}, {0, 0}), Axis::kVertical, spacing);
  // Hung from both top corners, the content has the view's width and grows downward.
  list.node().SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  list.stretch_children = list.fit_height = true;
  // Room for the thumb.
  list.padding.right = 20;

  ScrollArea& area = view.Add<ScrollArea>();
  area.content = list.node();
  // A child of the view and not of the content, so it does not scroll away with the rows.
  area.thumb = AddThumb(view, Axis::kVertical);
  return area;
}

StackLayout& AddStack(Node& parent, std::string name, const Spot& spot, Axis axis, float spacing, Vec2 alignment) {
  StackLayout& stack = AddBox(parent, std::move(name), spot).Add<StackLayout>(axis, spacing);
  stack.alignment = alignment;
  return stack;
}

}  // namespace dravok::kit

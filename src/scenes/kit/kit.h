#pragma once

#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "scenes/kit/theme.h"

// The widgets in the game's look. Each `Add…` makes a child of `parent` and returns the component that a builder will
// want to wire; its `node()` takes further children.
namespace dravok::kit {

// Where a new node goes in its parent.
struct Spot {
  Vec2 point = anchor::kCenter;
  Vec2 offset{0, 0};
  Vec2 size{0, 0};
  std::optional<Insets> insets;

  Node& ApplyTo(Node& node) const { return insets ? node.Stretch(*insets) : node.Place(point, offset, size); }
};
// From the centre.
inline Spot At(Vec2 offset, Vec2 size) { return {.offset = offset, .size = size}; }
// Anchored and pivoted at a point of the parent; y is upward, so an offset from the top is negative.
inline Spot At(Vec2 point, Vec2 offset, Vec2 size) { return {.point = point, .offset = offset, .size = size}; }
// Filling the parent, less the insets: left, top, right, bottom.
inline Spot Whole(Insets insets = {}) { return {.insets = insets}; }

Node& AddBox(Node& parent, std::string name, const Spot& spot);
// A hidden group of opacity 0 that fills its parent: the root of a screen, window or dialog that fades in.
CanvasGroup& AddOverlay(Node& parent, std::string name);

// --- Decoration: these let the pointer through.
Image& AddShape(Node& parent, std::string name, const Spot& spot, Color color, float radius = 0);
// `picture` is a resource path: "Pictures/stone".
Image& AddPicture(Node& parent, std::string name, const Spot& spot, std::string picture, Color color = kWhite);
// Add it before the thing that casts it, at the same spot.
Image& AddShadow(Node& parent, const Spot& spot);
Text& AddText(Node& parent, std::string name, const Spot& spot, const theme::TextStyle& style, std::string content = "",
              Vec2 alignment = anchor::kCenter);

// --- Surfaces: these catch the pointer.
Image& AddPanel(Node& parent, std::string name, const Spot& spot, Color color = theme::kPanel);
// Fills the parent and makes what lies behind it untouchable.
Image& AddShade(Node& parent, Color color = theme::kShade);

// --- Controls
enum class Look {
  kPlain,    // a dark panel with an edge
  kPrimary,  // amber: the one thing to do next
  kDanger,   // thread red
  kPaper,    // for paper-white screens: an ink outline
  kBare,     // only its caption
};
// The face is the Image on the button's own node; the caption is its child "Caption".
Button& AddButton(Node& parent, std::string name, const Spot& spot, std::string caption, Look look = Look::kPlain);
Text& CaptionOf(const Button& button);
// A bare, finger-sized button that shows "Pictures/Icons/" + icon in its child "Icon".
Button& AddIconButton(Node& parent, std::string name, const Spot& spot, const std::string& icon,
                      Color color = theme::kPaper);
// The cross in a panel's top right corner, named "Close".
Button& AddCloseButton(Node& panel, Color color = theme::kPaper);
// An invisible button.
Button& AddTapArea(Node& parent, std::string name, const Spot& spot);

Slider& AddSlider(Node& parent, std::string name, const Spot& spot);
Toggle& AddToggle(Node& parent, std::string name, const Spot& spot, std::string caption);
// For the `thumb` of a scroll area on `view`.
Node& AddThumb(Node& view, Axis axis);
// A vertical scroll area whose `content` stacks its children at its own width and grows with them.
ScrollArea& AddScrollList(Node& parent, std::string name, const Spot& spot, float spacing = 0);
// A node that lines its children up.
StackLayout& AddStack(Node& parent, std::string name, const Spot& spot, Axis axis, float spacing,
                      Vec2 alignment = anchor::kTopLeft);

}  // namespace dravok::kit

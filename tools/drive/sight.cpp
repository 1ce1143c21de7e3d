/*
 * Turns the list from CollectVisible into what can be read and touched now. A later entry in that
 * list lies in front of an earlier one, and both queries lean on this order. SeeTexts drops a text
 * that a single later graphic hides. SeeControls builds a Survey, which ties graphics to their
 * controls, and keeps a control only if some pixel reaches it.
 */
#include "drive/sight.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "drive/game_state.h"
#include "engine/app/scenes.h"
#include "engine/app/screen.h"
#include "engine/input/pointer.h"
#include "engine/render/visible.h"
#include "engine/text/rich_text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok::drive {
namespace {

constexpr float kFaintest = 0.05f;
constexpr float kCovering = 0.8f;

// Canvas y grows upward and pixel y downward, so the top edge supplies the minimum and the result
// keeps min before max.
Rect ToPixels(const Rect& rect) {
  return {screen::ToPixel({rect.min.x, rect.max.y}), screen::ToPixel({rect.max.x, rect.min.y})};
}

float Opacity(const Visible& shown) { return shown.opacity * shown.graphic->GetColor().a; }
Rect Extent(const Visible& shown) { return shown.transform.Bounds(shown.rect).Intersection(shown.clip); }

bool Encloses(const Rect& outer, const Rect& inner, float slack = 0) {
  const Rect widened{outer.min - slack, outer.max + slack};
  return widened.Contains(inner.min) && widened.Contains(inner.max);
}

// One graphic must enclose the whole rect; pieces that only cover it together do not count. A
// graphic that is not an Image never hides anything.
bool Hides(const Visible& above, const Rect& rect) {
  if (Opacity(above) < kCovering || !Encloses(Extent(above), rect)) return false;
  const auto* image = dynamic_cast<const Image*>(above.graphic);
  // A picture may be mostly transparent; one that catches the pointer is a surface.
  return image && image->Outline() == 0 && (image->catches_pointer || !image->GetSprite());
}

// Empty for anything but a Text, and for one too faint to read. SeeTexts relies on this for its
// static_cast.
std::string Wording(const Visible& shown) {
  const auto* text = dynamic_cast<const Text*>(shown.graphic);
  return text && Opacity(shown) >= kFaintest ? rich_text::StripTags(text->GetText()) : "";
}

// The nearest node, from this one up, that takes taps, presses or drags.
Node* ControlOf(Node& start) {
  for (Node* node = &start; node; node = node->Parent().Get()) {
    if (node->Implementing<TapHandler>() || node->Implementing<PressHandler>() || node->Implementing<DragHandler>()) {
      return node;
    }
  }
  return nullptr;
}

// Points of a graphic on a grid, from its middle outward.
std::vector<Vec2> PointsOn(const Visible& shown) {
  constexpr int kSteps = 7;
  // Offsets are fractions of the size, from -7/15 to 7/15, so the 225 points stay inside the
  // edges. They are built and sorted once; ties keep their row order.
  static const std::vector<Vec2> grid = [] {
    std::vector<Vec2> offsets;
    for (int y = -kSteps; y <= kSteps; ++y) {
      for (int x = -kSteps; x <= kSteps; ++x) offsets.push_back(Vec2(x, y) / (2.f * kSteps + 1));
    }
    std::ranges::stable_sort(offsets, {}, [](Vec2 offset) { return Length(offset); });
    return offsets;
  }();
  // An upright graphic is sampled within its clipped bounds. For a turned one those bounds would
  // include points outside it, so its own rect is sampled and each point transformed.
  const bool upright = shown.transform.x_axis.y == 0;
  const Rect area = upright ? Extent(shown) : shown.rect;
  std::vector<Vec2> points;
  if (upright && area.Empty()) return points;
  for (const Vec2& offset : grid) {
    const Vec2 point = area.Center() + area.Size() * offset;
    points.push_back(upright ? point : shown.transform.Apply(point));
  }
  return points;
}

// One walk of the tree, with the control that each graphic belongs to.
class Survey {
 public:
  Survey() : visible_(CollectVisible()) {
    for (const Visible& shown : visible_) owners_.push_back(ControlOf(shown.graphic->node()));
  }

  std::vector<Node*> Controls() const {
    std::vector<Node*> controls;
    for (std::size_t i = 0; i < visible_.size(); ++i) {
      if (!owners_[i] || !visible_[i].CatchesPointer()) continue;
      if (std::ranges::find(controls, owners_[i]) == controls.end()) controls.push_back(owners_[i]);
    }
    return controls;
  }

  std::string Caption(const Node* control) const {
    std::string caption;
    for (std::size_t i = 0; i < visible_.size(); ++i) {
      const std::string words = owners_[i] == control ? Wording(visible_[i]) : "";
      if (!words.empty()) caption += (caption.empty() ? "" : " ") + words;
    }
    return caption;
  }

  std::optional<Vec2> Reach(const Node* control) const {
    for (std::size_t i = 0; i < visible_.size(); ++i) {
      if (owners_[i] != control || !visible_[i].CatchesPointer()) continue;
      for (const Vec2& point : PointsOn(visible_[i])) {
        // The point is rounded to a whole pixel before the test, since rounding can move it off a
        // thin graphic or under another one. The pixel that passed is the one returned.
        const Vec2 exact = screen::ToPixel(point);
        const Vec2 pixel{std::round(exact.x), std::round(exact.y)};
        if (OwnerAt(screen::ToCanvas(pixel)) == control) return pixel;
      }
    }
    return std::nullopt;
  }

 private:
  // The frontmost catcher decides even when it has no control: its null owner then blocks whatever
  // lies behind it.
  const Node* OwnerAt(Vec2 point) const {
    for (std::size_t i = visible_.size(); i-- > 0;) {
      if (visible_[i].Catches(point)) return owners_[i];
    }
    return nullptr;
  }

  const std::vector<Visible>& visible_;
  std::vector<Node*> owners_;
};

}  // namespace

std::vector<SeenText> SeeTexts() {
  std::vector<SeenText> texts;
  const std::span<const Visible> visible = CollectVisible();
  for (std::size_t i = 0; i < visible.size(); ++i) {
    const Visible& shown = visible[i];
    std::string words = Wording(shown);
    if (words.empty()) continue;
    const Text& text = *static_cast<const Text*>(shown.graphic);
    const Rect ink = text.InkRect();
    const Rect rect = shown.transform.Bounds(ink);
    const Rect unclipped = rect.Intersection(shown.clip);
    const auto hides = [&](const Visible& above) { return Hides(above, unclipped); };
    if (unclipped.Empty() || std::ranges::any_of(visible.subspan(i + 1), hides)) continue;
    const Rect canvas = scenes::Root().LocalRect();
    // A text that runs off the canvas still counts as on screen when its clip does not span the
    // canvas, as inside a smaller mask. One unit of slack is allowed.
    const bool on_screen = Encloses(canvas, rect, 1) || !Encloses(shown.clip, canvas, 1);
    texts.push_back({std::move(words), ToPixels(rect), shown.graphic->node().Path(),
                     text.overflows || Encloses(shown.rect, ink, 4), on_screen});
  }
  return texts;
}

std::vector<SeenControl> SeeControls(const std::function<bool(const SeenControl&)>& wanted) {
  std::vector<SeenControl> controls;
  const Survey survey;
  for (Node* node : survey.Controls()) {
    SeenControl control{.path = node->Path(), .text = survey.Caption(node), .rect = ToPixels(node->WorldRect())};
    const Handle<Node> tapped = HandlerNode<TapHandler>(node);
    // Where there is a tap handler, TakesTaps alone decides; a press handler counts only when
    // there is none.
    control.tap =
        tapped ? tapped->Implementing<TapHandler>()->TakesTaps() : node->Implementing<PressHandler>() != nullptr;
    control.drag = static_cast<bool>(HandlerNode<DragHandler>(node));
    control.card = CardAt(*node);
    control.label = LabelAt(*node);
    if (!(control.tap || control.drag) || (wanted && !wanted(control))) continue;
    if (const std::optional<Vec2> at = survey.Reach(node)) {
      control.at = *at;
      controls.push_back(std::move(control));
    }
  }
  return controls;
}

}  // namespace dravok::drive

/*
 * Scrolls the content by moving its anchored position. Drags, glides and set positions all go
 * through ScrollBy, which keeps the content within bounds and then updates the thumb. Drag events
 * add up their distance, from which Tick derives a speed that carries the content on after
 * release.
 */
#include "engine/widgets/scroll_area.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"
#include "engine/widgets/layout.h"

namespace dravok {
namespace {

// The part of its speed that a gliding content keeps after a second, and the speed at which it stops.
constexpr float kGlideKept = 0.02f;
constexpr float kRestSpeed = 20;

}  // namespace

Vec2 ScrollArea::Overflow() const {
  const Vec2 excess = content->Size() - node().Size();
  return {std::max(excess.x, 0.f), std::max(excess.y, 0.f)};
}

// How far the content has moved left and up from the top left corner.
Vec2 ScrollArea::Scrolled() const {
  const Rect view = node().LocalRect();
  const Rect inner = content->LocalRect();
  const Vec2 origin(content->LocalPosition());
  return {view.min.x - origin.x - inner.min.x, origin.y + inner.max.y - view.max.y};
}

Vec2 ScrollArea::Position() const {
  const Vec2 overflow = Overflow();
  const Vec2 scrolled = Scrolled();
  // Horizontally 0 is the left end; vertically 1 is the top. Scrolled down 100 of 400, y is 0.75.
  // An axis without overflow reports its left or top end instead of dividing by zero.
  return {overflow.x > 0 ? scrolled.x / overflow.x : 0, overflow.y > 0 ? 1 - scrolled.y / overflow.y : 1};
}

void ScrollArea::SetVerticalPosition(float position) { SetPosition(1, position); }
void ScrollArea::SetHorizontalPosition(float position) { SetPosition(0, position); }

void ScrollArea::SetPosition(int axis, float position) {
  // The content's size must be current before a position is turned into a distance.
  RebuildLayout(node());
  velocity_ = {0, 0};
  Vec2 distance{0, 0};
  // Going from 0.75 to 0.25 with an overflow of 400 gives 200, which ScrollBy adds in y. It
  // subtracts in x, where positions count the other way.
  distance[axis] = (Position()[axis] - position) * Overflow()[axis];
  ScrollBy(distance);
}

void ScrollArea::ScrollBy(Vec2 distance) {
  const Vec2 overflow = Overflow();
  const Vec2 from = Scrolled();
  // The clamp applies to the scrolled distance, not the move: at 380 of 400, a drag of 50 moves
  // only 20.
  const Vec2 move{horizontal ? from.x - std::clamp(from.x - distance.x, 0.f, overflow.x) : 0,
                  vertical ? std::clamp(from.y + distance.y, 0.f, overflow.y) - from.y : 0};
  // Rounding errors must not keep a resting screen redrawing.
  if (Length(move) > 0.01f) content->SetAnchoredPosition(content->AnchoredPosition() + move);
  PlaceThumb();
}

void ScrollArea::PlaceThumb() {
  if (!thumb) return;
  const int axis = vertical ? 1 : 0;
  thumb->SetActive(Overflow()[axis] > 1);
  if (!thumb->ActiveSelf()) return;
  const float view = node().Size()[axis];
  Vec2 size = thumb->Size();
  Vec2 place = thumb->AnchoredPosition();
  // A view of 200 on content of 600 gives a thumb of about 67, which travels the remaining 133,
  // downward as negative y.
  size[axis] = view * view / content->Size()[axis];
  place[axis] = (vertical ? Position().y - 1 : Position().x) * (view - size[axis]);
  thumb->SetSize(size).SetAnchoredPosition(place);
}

void ScrollArea::DragBegan(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {0, 0};
}

void ScrollArea::Dragged(const PointerEvent& event) {
  // Converting both ends and subtracting gives the distance in the node's own units.
  const Vec2 distance = node().WorldToLocal(event.position) - node().WorldToLocal(event.position - event.delta);
  dragged_this_frame_ += distance;
  ScrollBy(distance);
}

void ScrollArea::DragEnded(const PointerEvent&) { dragging_ = false; }

void ScrollArea::Hidden() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollArea::Tick() {
  const float delta = clock::UnscaledDelta();
  if (!content || delta <= 0) return;
  const Vec2 dragged = std::exchange(dragged_this_frame_, {0, 0});
  if (dragging_) {
    // At 60 frames a second each frame counts for a quarter, so holding still before release lets
    // the speed die down.
    velocity_ = Lerp(velocity_, dragged / delta, std::min(1.f, delta * 15));
    return;
  }
  // The power makes the slowing depend on time, not on the number of frames.
  velocity_ = Length(velocity_) < kRestSpeed ? Vec2(0, 0) : velocity_ * std::pow(kGlideKept, delta);
  // Runs at rest too, which brings the content back into bounds after a change of size.
  ScrollBy(velocity_ * delta);
}

}  // namespace dravok

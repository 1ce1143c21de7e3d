/*
 * Turns the back end's pointer, wheel and key calls into handler calls, one batch per Dispatch.
 * The Queue functions only store actions; Dispatch clears the marks of the frame before and then
 * runs the actions in order. Press, MoveTo and Release share `state`: a press picks the targets of
 * the gesture, moves may turn it into a drag, and the release empties them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/app/screen.h"
#include "engine/input/pointer.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/scroll_area.h"

namespace dravok::input {
namespace {

// In canvas units: about a millimetre on a phone.
constexpr float kDragThreshold = 12;
constexpr float kUnitsPerNotch = 90;

// `event` outlives a Dispatch, since the next move measures its delta from it. The press, tap and
// drag targets are chosen apart and may be three different nodes.
struct State {
  std::vector<Action> queue;
  std::vector<std::string> keys;
  PointerEvent event;
  bool held = false;
  bool went_down = false;
  bool went_up = false;
  bool dragging = false;
  Handle<Node> hovered;
  Handle<Node> press_target;
  Handle<Node> tap_target;
  Handle<Node> drag_target;
} state;

// The event is copied, and the node and its component count are checked again on every turn,
// because a handler may change `state`, add components or bring down its own node. A null node
// gets nothing, so callers need not check.
template <class Handler>
void Send(Handle<Node> node, void (Handler::*method)(const PointerEvent&)) {
  const PointerEvent event = state.event;
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    auto* handler = dynamic_cast<Handler*>(node->Components()[i].get());
    if (handler && node->ActiveInHierarchy() && !node->Doomed()) RunGuarded([&] { (handler->*method)(event); });
  }
}

bool FadingAway(Handle<Node> node) {
  for (; node; node = node->Parent()) {
    const Handle<CanvasGroup> group = node->Get<CanvasGroup>();
    if (group && group->FadingAway()) return true;
  }
  return false;
}

// A node that went away under the finger must not get the rest of the gesture, even if a pool brings it back.
void DropLostTargets() {
  for (Handle<Node>* target : {&state.tap_target, &state.drag_target}) {
    if (*target && (!(*target)->ActiveInHierarchy() || FadingAway(*target))) *target = nullptr;
  }
}

void MoveTo(Vec2 pixel) {
  const Vec2 position = screen::ToCanvas(pixel);
  state.event.delta = position - state.event.position;
  state.event.position = position;
  state.event.hit = Pick(position);

  const Handle<Node> hovered = HandlerNode<HoverHandler>(state.event.hit);
  if (hovered != state.hovered) {
    Send(std::exchange(state.hovered, hovered), &HoverHandler::PointerLeft);
    Send(hovered, &HoverHandler::PointerEntered);
  }

  DropLostTargets();
  if (!state.drag_target || state.event.delta == Vec2(0, 0)) return;
  if (!state.dragging) {
    // After a press at (100, 100), a move to (108, 100) covers 8 units and may still become a tap.
    // Going on to (115, 100) covers 15: DragBegan sees (100, 100), then Dragged sees (115, 100)
    // with a delta of (15, 0).
    if (Length(position - state.event.press_position) < kDragThreshold) return;
    state.dragging = true;
    state.tap_target = nullptr;
    if (state.press_target != state.drag_target) Send(std::exchange(state.press_target, {}), &PressHandler::Released);
    // The drag begins where the finger came down, so that the dragged thing does not lag by the threshold.
    state.event.position = state.event.press_position;
    Send(state.drag_target, &DragHandler::DragBegan);
    state.event.position = position;
    state.event.delta = position - state.event.press_position;
  }
  Send(state.drag_target, &DragHandler::Dragged);
}

void Release(Vec2 pixel) {
  MoveTo(pixel);
  // Without a press before it, a release counts as a move and no more.
  if (!std::exchange(state.held, false)) return;
  state.went_up = true;
  Send(std::exchange(state.press_target, {}), &PressHandler::Released);
  const Handle<Node> tapped = std::exchange(state.tap_target, {});
  // The hit comes from the MoveTo above, so a finger that slid off the tapped node taps nothing,
  // even if no drag began.
  if (tapped == HandlerNode<TapHandler>(state.event.hit)) Send(tapped, &TapHandler::Tapped);
  const Handle<Node> dragged = std::exchange(state.drag_target, {});
  if (std::exchange(state.dragging, false)) Send(dragged, &DragHandler::DragEnded);
}

void Press(Vec2 pixel) {
  // A release can get lost, as when the window loses the pointer.
  if (state.held) Release(screen::ToPixel(state.event.position));
  // The move has to come first: it sets the position and the hit that the lines below start from.
  MoveTo(pixel);
  state.held = state.went_down = true;
  state.event.press_position = state.event.position;
  state.press_target = HandlerNode<PressHandler>(state.event.hit);
  state.tap_target = HandlerNode<TapHandler>(state.event.hit);
  state.drag_target = HandlerNode<DragHandler>(state.event.hit);
  Send(state.press_target, &PressHandler::Pressed);
}

void Wheel(float notches) {
  const Handle<Node> hit = Pick(state.event.position);
  const Handle<ScrollArea> area = hit ? hit->GetInParents<ScrollArea>() : nullptr;
  // Two notches make 180 units: (0, -180) in a vertical area, (180, 0) in any other.
  const float distance = notches * kUnitsPerNotch;
  if (area) area->ScrollBy(area->vertical ? Vec2(0, -distance) : Vec2(distance, 0));
}

}  // namespace

Vec2 PointerPosition() { return state.event.position; }
bool PointerHeld() { return state.held; }
bool PointerWentDown() { return state.went_down; }
bool PointerWentUp() { return state.went_up; }
bool KeyWentDown(std::string_view key) { return std::ranges::find(state.keys, key) != state.keys.end(); }

void QueuePress(Vec2 pixel) { state.queue.push_back(std::bind_front(Press, pixel)); }
void QueueMove(Vec2 pixel) { state.queue.push_back(std::bind_front(MoveTo, pixel)); }
void QueueRelease(Vec2 pixel) { state.queue.push_back(std::bind_front(Release, pixel)); }
void QueueWheel(float notches) { state.queue.push_back(std::bind_front(Wheel, notches)); }
void QueueKey(std::string key) {
  state.queue.push_back([key = std::move(key)] { state.keys.push_back(key); });
}

void Reset() { state = {}; }

void Dispatch() {
  state.keys.clear();
  state.went_down = state.went_up = false;
  DropLostTargets();
  // The queue is emptied before it runs, so what a handler queues waits for the next Dispatch and
  // cannot disturb this loop.
  for (const Action& event : std::exchange(state.queue, {})) event();
}

}  // namespace dravok::input

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/action.h"
#include "engine/core/math.h"

namespace dravok {

class CanvasGroup;
class Graphic;
class Image;
class Text;
struct TweenState;

enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInSine,
  kOutSine,
  kInOutSine,
  kInBack,
  kOutBack,
  kInElastic,
};
float Eased(Ease ease, float t);

enum class Loop { kRestart, kYoyo };

// A weak reference to a running tween; true while it runs. A tween reads its start value at its first step, eases out
// quadratically, goes on while its target is hidden and ends with its target. Several tweens on one property all run,
// oldest first. One of no duration completes at its first step.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // A count of -1 never ends.
  Tween SetLoops(int count, Loop loop = Loop::kRestart) const;
  // `action` may be empty. It is dropped when `owner` is gone or the tween is killed.
  Tween OnComplete(Owner owner, Action action) const;
  Tween OnStep(Owner owner, Action action) const;

  explicit operator bool() const;
  void Kill() const;

 private:
  std::weak_ptr<TweenState> state_;
};

namespace tween {

// The general form: `begin` runs at the first step and returns what applies the eased progress, 0 to 1.
using Apply = std::function<void(float)>;
Tween Start(Owner target, float seconds, std::function<Apply()> begin);

Tween Number(Owner target, float from, float to, float seconds, std::function<void(float)> set);

Tween MoveWorld(Handle<Node> node, Vec3 to, float seconds);
Tween MoveLocal(Handle<Node> node, Vec3 to, float seconds);
Tween MoveLocalX(Handle<Node> node, float to, float seconds);
Tween MoveLocalY(Handle<Node> node, float to, float seconds);
Tween MoveAnchored(Handle<Node> node, Vec2 to, float seconds);
Tween Scale(Handle<Node> node, Vec3 to, float seconds);
Tween Scale(Handle<Node> node, float to, float seconds);
// From the node's angle to `degrees` as given, not by the shortest way.
Tween Rotate(Handle<Node> node, float degrees, float seconds);
Tween Size(Handle<Node> node, Vec2 to, float seconds);

// A group takes no input from the moment that it starts fading to 0. Fading it to more cancels a pending FadeAndHide.
Tween Fade(Handle<CanvasGroup> group, float to, float seconds);
// Fades to 0, hides the group's node and then completes, unless the node is shown again first.
Tween FadeAndHide(Handle<CanvasGroup> group, float seconds);
// Shows the group's node and fades to 1.
Tween ShowAndFade(Handle<CanvasGroup> group, float seconds);

Tween Fade(Handle<Graphic> graphic, float to, float seconds);
Tween Tint(Handle<Graphic> graphic, Color to, float seconds);
Tween Fill(Handle<Image> image, float to, float seconds);
// Types `content` into `text` at an even pace, from nothing.
Tween Type(Handle<Text> text, std::string content, float seconds);
// A property of the graphic's material; a graphic without a material gets a plain one.
Tween Property(Handle<Graphic> graphic, std::string name, float to, float seconds);
Tween Property(Handle<Graphic> graphic, std::string name, Color to, float seconds);

// Ends the tweens whose target is this node or component, without their completions.
void Kill(const Object* target);

}  // namespace tween
}  // namespace dravok

/*
 * Builds the ready-made tweens on top of Start, most of them through To, which pairs a getter with
 * a setter. The getter runs once, at the first step, and the setter at each step after that value
 * is known. Fades of a canvas group also leave their handles in the group, which uses them to tell
 * that it is fading away and to cancel a pending hide.
 */
#include "engine/core/node.h"
#include "engine/render/material.h"
#include "engine/text/rich_text.h"
#include "engine/time/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok::tween {
namespace {

// Takes what `get` reads at the first step to `to`. An empty handle throws here, at the caller that made the mistake.
template <class T, class Value, class Get, class Set>
Tween To(Handle<T> target, Value to, float seconds, Get get, Set set) {
  return Start(*target, seconds, [=]() -> Apply {
    // `from` is computed when `begin` runs and then stays fixed, so each step blends from the same
    // value and not from the last result. std::invoke lets callers pass member functions as well
    // as lambdas.
    return [=, from = std::invoke(get, *target)](float t) { std::invoke(set, *target, Lerp(from, to, t)); };
  });
}

Tween MoveAlong(int axis, Handle<Node> node, float to, float seconds) {
  return To(
      node, to, seconds, [axis](Node& moved) { return moved.LocalPosition()[axis]; },
      [axis](Node& moved, float value) {
        // The position is read anew at each step and only one axis replaced, so tweens along x and
        // y can run together.
        Vec3 position = moved.LocalPosition();
        position[axis] = value;
        moved.SetLocalPosition(position);
      });
}

}  // namespace

Tween Number(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
  // Both ends are given, so nothing is read from the target; it only decides how long the tween
  // lives.
  return Start(std::move(target), seconds, [=]() -> Apply { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween MoveWorld(Handle<Node> node, Vec3 to, float seconds) {
  return To(node, to, seconds, &Node::WorldPosition, [](Node& moved, Vec3 value) { moved.SetWorldPosition(value); });
}

Tween MoveLocal(Handle<Node> node, Vec3 to, float seconds) {
  return To(node, to, seconds, &Node::LocalPosition, [](Node& moved, Vec3 value) { moved.SetLocalPosition(value); });
}

Tween MoveLocalX(Handle<Node> node, float to, float seconds) { return MoveAlong(0, node, to, seconds); }
Tween MoveLocalY(Handle<Node> node, float to, float seconds) { return MoveAlong(1, node, to, seconds); }

Tween MoveAnchored(Handle<Node> node, Vec2 to, float seconds) {
  return To(node, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Scale(Handle<Node> node, Vec3 to, float seconds) {
  return To(node, to, seconds, &Node::Scale, [](Node& scaled, Vec3 value) { scaled.SetScale(value); });
}

Tween Scale(Handle<Node> node, float to, float seconds) { return Scale(node, Vec3(to, to, to), seconds); }

Tween Rotate(Handle<Node> node, float degrees, float seconds) {
  return To(node, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Size(Handle<Node> node, Vec2 to, float seconds) { return To(node, to, seconds, &Node::Size, &Node::SetSize); }

Tween Fade(Handle<CanvasGroup> group, float to, float seconds) {
  const Tween fade = To(group, to, seconds, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
  // A pending hide is a fade to 0, and killing it stops both the fading and the hiding.
  if (to > 0) group->CancelHide();
  // Cleared for a fade to more than 0, so that the group stops counting as fading away at once,
  // even if an older plain fade to 0 still runs.
  group->fade_out_ = to > 0 ? Tween() : fade;
  return fade;
}

Tween FadeAndHide(Handle<CanvasGroup> group, float seconds) {
  // One pending hide at a time, so that showing the node cancels all of it.
  group->CancelHide();
  // `hide_` and `fade_out_` refer to the same tween. Completions that the caller adds run after
  // the node is hidden.
  group->hide_ = Fade(group, 0, seconds).OnComplete(group, [group] { group->node().SetActive(false); });
  return group->hide_;
}

Tween ShowAndFade(Handle<CanvasGroup> group, float seconds) {
  group->node().SetActive(true);
  // As 1 is above 0, this also cancels a pending hide. The fade starts from the opacity found at
  // its first step, so a half-faded group does not jump.
  return Fade(group, 1, seconds);
}

Tween Fade(Handle<Graphic> graphic, float to, float seconds) {
  return To(
      graphic, to, seconds, [](Graphic& faded) { return faded.GetColor().a; }, &Graphic::SetAlpha);
}

Tween Tint(Handle<Graphic> graphic, Color to, float seconds) {
  // Writes the whole colour, alpha included, so beside a Fade of the same graphic the tween
  // started later decides the alpha.
  return To(graphic, to, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Tween Fill(Handle<Image> image, float to, float seconds) {
  return To(image, to, seconds, &Image::Fill, &Image::SetFill);
}

Tween Type(Handle<Text> text, std::string content, float seconds) {
  const auto show = [text, content](float count) {
    // The cast rounds down: with a length of 10, a count of 5.5 shows 5, and the full text appears
    // only at the end.
    text->SetText(rich_text::Prefix(content, static_cast<int>(count)));
  };
  return Number(*text, 0, static_cast<float>(rich_text::Length(content)), seconds, show).SetEase(Ease::kLinear);
}

Tween Property(Handle<Graphic> graphic, std::string name, float to, float seconds) {
  // Even the getter goes through EditMaterial, so the first step creates a missing material.
  return To(
      graphic, to, seconds, [name](Graphic& shaded) { return shaded.EditMaterial().GetFloat(name); },
      [name](Graphic& shaded, float value) { shaded.EditMaterial().SetFloat(name, value); });
}

Tween Property(Handle<Graphic> graphic, std::string name, Color to, float seconds) {
  return To(
      graphic, to, seconds, [name](Graphic& shaded) { return shaded.EditMaterial().GetColor(name); },
      [name](Graphic& shaded, Color value) { shaded.EditMaterial().SetColor(name, value); });
}

}  // namespace dravok::tween

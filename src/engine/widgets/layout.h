#pragma once

#include "engine/core/node.h"
#include "engine/widgets/text.h"

namespace dravok {

// Sizes or places nodes in the layout step of a frame in which a size, a text or the tree has changed.
class Layout : public Component {
 public:
  // Before the layouts below it have run, and after.
  virtual void BeforeChildren() {}
  virtual void AfterChildren() = 0;
};

// Lays `root` and all below it out now instead of at the end of the frame, even when it is hidden.
void RebuildLayout(Node& root);

enum class Axis { kHorizontal, kVertical };

// Lines its node's active children up: left to right, or top to bottom.
class StackLayout : public Layout {
 public:
  explicit StackLayout(Axis stack_axis, float stack_spacing = 0) : axis(stack_axis), spacing(stack_spacing) {}

  Axis axis;
  float spacing;
  Insets padding;
  // Where the children keep to within the node, as an `anchor::` value.
  Vec2 alignment = anchor::kTopLeft;
  // Gives each child the node's whole breadth across the axis.
  bool stretch_children = false;
  // Sizes the node to its children, but to no less than `min_size`.
  bool fit_width = false;
  bool fit_height = false;
  Vec2 min_size{0, 0};

  void BeforeChildren() override;
  void AfterChildren() override;

 private:
  std::vector<Node*> Members() const;
};

// Keeps its node out of the parent's StackLayout.
class IgnoreLayout : public Component {};

// Sizes its node to a text: the node's own, or one below it that stretches with it.
class FitToText : public Layout {
 public:
  explicit FitToText(Handle<Text> fitted) : text(std::move(fitted)) {}

  Handle<Text> text;
  // Without it the node keeps its width and only grows downward.
  bool fit_width = false;
  bool fit_height = true;
  // Added to the text's size: both sides together.
  Vec2 margin{0, 0};
  Vec2 min_size{0, 0};
  // With `fit_width`: the node's width at which the text starts to wrap; 0 for never.
  float max_width = 0;

  void AfterChildren() override;
};

}  // namespace dravok

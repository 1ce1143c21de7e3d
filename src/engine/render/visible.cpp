#include "engine/render/visible.h"

#include <algorithm>

#include "engine/app/scenes.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace dravok {

// Walks the active tree and hands down what a node inherits.
class VisibleCollector {
 public:
  static void Visit(const Node& node, const Visible& parent, std::vector<Visible>& found) {
    if (!node.active_ || node.doomed_) return;
    // On a large board this walk mostly waits for memory.
    for (const auto& child : node.children_) {
      __builtin_prefetch(&child->children_);
      __builtin_prefetch(&child->graphics_);
      __builtin_prefetch(&child->pivot_);
      __builtin_prefetch(&child->active_);
    }
    Visible here = parent;
    if (const CanvasGroup* group = node.group_) {
      here.opacity *= group->Alpha();
      if (here.opacity <= 0) return;
      here.catches_pointer &= group->catches_pointer && !group->FadingAway();
    }
    here.transform = parent.transform * node.TransformIn(parent.rect);
    if (!here.transform.Invertible()) return;
    const Vec2 size = node.SizeIn(parent.rect.Size());
    here.rect = {-size * node.pivot_, size * (1.f - node.pivot_)};
    here.order = node.canvas_order_.value_or(parent.order);

    for (Graphic* graphic : node.graphics_) {
      if (!graphic->Enabled()) continue;
      Visible& shown = found.emplace_back(here);
      shown.graphic = graphic;
      shown.catches_pointer &= graphic->catches_pointer;
    }
    if (node.mask_) here.clip = here.clip.Intersection(here.transform.Bounds(here.rect));
    for (const auto& child : node.children_) Visit(*child, here, found);
  }
};

bool Visible::Catches(Vec2 point) const {
  if (!catches_pointer || !clip.Contains(point)) return false;
  return Rect{rect.min - graphic->touch_margin, rect.max + graphic->touch_margin}.Contains(transform.Unapply(point));
}

const std::vector<Visible>& CollectVisible() {
  static std::vector<Visible> found;
  found.clear();
  const Node& root = scenes::Root();
  const Visible canvas{.rect = root.LocalRect(), .clip = root.LocalRect(), .catches_pointer = true};
  for (int i = 0; i < root.ChildCount(); ++i) VisibleCollector::Visit(root.Child(i), canvas, found);
  if (!std::ranges::is_sorted(found, {}, &Visible::order)) std::ranges::stable_sort(found, {}, &Visible::order);
  return found;
}

}  // namespace dravok

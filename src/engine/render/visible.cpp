#include "engine/render/visible.h"

#include <algorithm>
#include <cstdint>

#include "engine/app/scenes.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace dravok {
namespace {

bool Same(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }

// All that a node's graphics take from above, the graphic itself aside.
bool SameInheritance(const Visible& a, const Visible& b) {
  return a.transform.x_axis == b.transform.x_axis && a.transform.y_axis == b.transform.y_axis &&
         a.transform.origin == b.transform.origin && Same(a.rect, b.rect) && Same(a.clip, b.clip) &&
         a.opacity == b.opacity && a.order == b.order && a.catches_pointer == b.catches_pointer;
}

// Of a run of the list: its lowest and highest canvas order, and whether it is in order.
struct Orders {
  int low = 0;
  int high = 0;
  bool empty = true;
  bool sorted = true;

  void Add(const Orders& next) {
    if (next.empty) return;
    sorted = sorted && next.sorted && (empty || high <= next.low);
    low = empty ? next.low : std::min(low, next.low);
    high = empty ? next.high : std::max(high, next.high);
    empty = false;
  }
};

// What a walk kept of a node that it reached: where it kept what the node inherited, and the run of the list that it
// gave. Siblings inherit the same, which is kept once.
struct Record {
  std::uint32_t inherited = 0;
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  Orders orders;
};

}  // namespace

// Walks the active tree and hands down what a node inherits.
class VisibleCollector {
 public:
  // Whether the node, or one above it, is in a group that is fading away.
  static bool FadingAway(const Node& node) {
    for (const Node* above = &node; above->parent_; above = above->parent_) {
      if (above->group_ && above->group_->FadingAway()) return true;
    }
    return false;
  }

  const std::vector<Visible>& Collect() {
    const Node& root = scenes::Root();
    const Visible canvas{.rect = root.LocalRect(), .clip = root.LocalRect(), .catches_pointer = true};
    if (!Node::changed_since_walk_ && &root == root_ && SameInheritance(canvas, canvas_)) return shown();
    root_ = &root;
    canvas_ = canvas;
    walk_ = Node::next_walk_++;
    Node::changed_since_walk_ = false;
    found_.swap(last_found_);
    records_.swap(last_records_);
    handed_down_.swap(last_handed_down_);
    found_.clear();
    records_.clear();
    handed_down_.assign(1, canvas);
    compared_ = {};
    repeats_.clear();

    Orders orders;
    for (const auto& child : root.children_) Visit(*child, canvas, 0, orders);
    last_sorted_ = sorted_;
    sorted_ = orders.sorted;
    if (!sorted_) {
      in_order_ = found_;
      std::ranges::stable_sort(in_order_, {}, &Visible::order);
    }
    return shown();
  }

  // Stretches of the walk's order are no use where either list is in another.
  VisibleHistory History() const {
    const bool comparable = sorted_ && last_sorted_;
    return {walk_, walk_ - 1, comparable ? std::span<const Repeat>(repeats_) : std::span<const Repeat>()};
  }

 private:
  const std::vector<Visible>& shown() const { return sorted_ ? found_ : in_order_; }

  // `parent` is what the node inherits, kept at `inherited` of this walk's `handed_down_`. Adds the orders of what the
  // node shows to `orders_above`, those of its parent.
  void Visit(const Node& node, const Visible& parent, std::uint32_t inherited, Orders& orders_above) {
    if (!node.active_ || node.doomed_) return;
    const auto begin = static_cast<std::uint32_t>(found_.size());
    Orders orders;
    const bool unchanged = node.changed_before_walk_ != walk_ && node.walked_in_ + 1 == walk_;
    if (const Record* last = unchanged ? &last_records_[node.walk_record_] : nullptr;
        last && Inherits(last->inherited, parent, inherited)) {
      found_.insert(found_.end(), last_found_.begin() + last->begin, last_found_.begin() + last->end);
      Repeated(begin, last->begin, last->end - last->begin);
      orders = last->orders;
    } else {
      Walk(node, parent, orders);
    }
    node.walked_in_ = walk_;
    node.walk_record_ = static_cast<std::uint32_t>(records_.size());
    records_.push_back({inherited, begin, static_cast<std::uint32_t>(found_.size()), orders});
    orders_above.Add(orders);
  }

  // Whether what the last walk kept at `last` of `last_handed_down_` is `parent`, kept at `now` of `handed_down_`. The
  // siblings of a board ask it in a row, and it is answered once for them.
  bool Inherits(std::uint32_t last, const Visible& parent, std::uint32_t now) {
    if (last != compared_.last || now != compared_.now) {
      compared_ = {last, now, SameInheritance(last_handed_down_[last], parent)};
    }
    return compared_.same;
  }

  // Siblings that stay in their order make one stretch.
  void Repeated(std::uint32_t at, std::uint32_t from, std::uint32_t count) {
    if (count == 0) return;
    if (!repeats_.empty()) {
      Repeat& last = repeats_.back();
      if (last.at + last.count == at && last.from + last.count == from) {
        last.count += count;
        return;
      }
    }
    repeats_.push_back({at, from, count});
  }

  // Adds the orders of what the node shows to `orders`, which starts empty.
  void Walk(const Node& node, const Visible& parent, Orders& orders) {
    Visible here = parent;
    if (const CanvasGroup* group = node.group_) {
      here.opacity *= group->Alpha();
      if (here.opacity <= 0) return;
      here.catches_pointer &= group->catches_pointer;
    }
    here.transform = parent.transform * node.TransformIn(parent.rect);
    if (!here.transform.Invertible()) return;
    const Vec2 size = node.SizeIn(parent.rect.Size());
    here.rect = {-size * node.pivot_, size * (1.f - node.pivot_)};
    here.order = node.canvas_order_.value_or(parent.order);

    for (Graphic* graphic : node.graphics_) {
      if (!graphic->Enabled()) continue;
      Visible& shown = found_.emplace_back(here);
      shown.graphic = graphic;
      shown.catches_pointer &= graphic->catches_pointer;
      orders.Add({here.order, here.order, false, true});
    }
    if (node.mask_) here.clip = here.clip.Intersection(here.transform.Bounds(here.rect));
    if (node.children_.empty()) return;
    const auto handed = static_cast<std::uint32_t>(handed_down_.size());
    handed_down_.push_back(here);
    const auto& children = node.children_;
    for (std::size_t i = 0; i < children.size(); ++i) {
      // The siblings of a board lie all over the heap, and the walk of each waits for its node: fetching a later one
      // meanwhile makes the waits overlap.
      if (i + 2 < children.size()) __builtin_prefetch(&children[i + 2]->active_);
      Visit(*children[i], here, handed, orders);
    }
  }

  const Node* root_ = nullptr;
  Visible canvas_;
  std::uint64_t walk_ = 0;
  // In the order of the walk, this one's and the last.
  std::vector<Visible> found_, last_found_;
  std::vector<Record> records_, last_records_;
  // What the walked nodes handed down to their children.
  std::vector<Visible> handed_down_, last_handed_down_;
  struct {
    std::uint32_t last = ~std::uint32_t{0};
    std::uint32_t now = 0;
    bool same = false;
  } compared_;
  std::vector<Repeat> repeats_;
  bool sorted_ = true;
  bool last_sorted_ = true;
  // The list by canvas order, when the walk's is not.
  std::vector<Visible> in_order_;
};

// Whether a group is fading away changes with its tween, which reports nothing, so it is asked when it matters.
bool Visible::CatchesPointer() const { return catches_pointer && !VisibleCollector::FadingAway(graphic->node()); }

bool Visible::Catches(Vec2 point) const {
  if (!catches_pointer || !clip.Contains(point)) return false;
  const bool within =
      Rect{rect.min - graphic->touch_margin, rect.max + graphic->touch_margin}.Contains(transform.Unapply(point));
  return within && CatchesPointer();
}

namespace {

VisibleCollector& Collector() {
  static VisibleCollector collector;
  return collector;
}

}  // namespace

const std::vector<Visible>& CollectVisible() { return Collector().Collect(); }

VisibleHistory LastVisibleHistory() { return Collector().History(); }

}  // namespace dravok

/*
 * Takes components through their steps, from created and shown to started, ticked, hidden and
 * destroyed. `Build` holds refreshes back until the outermost builder is done; `Refresh` then
 * compares each component with its node's state and queues the newly shown for `RunStartSteps`,
 * which puts them into the frame loop. Destruction has two stages: `Doom` marks and queues a node,
 * and `DestroyDoomed` runs the last steps and detaches it.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <utility>

namespace dravok {
namespace {

// Bare, since a handle costs each step a read of memory that a board of thousands of units no longer keeps in the
// cache. A component takes itself out as it goes, so the list outlives the tree.
std::vector<Component*> ticking;
std::unique_ptr<Node> root;
int build_depth = 0;
std::vector<Handle<Node>> held_back;
std::vector<Handle<Component>> unstarted;
std::vector<Handle<Node>> doomed;

}  // namespace

Component::~Component() {
  // A component that never ticked has slot 0 as well, so the entry must be compared. It is set to
  // null, not erased, because `RunTicks` may be walking the list.
  if (tick_slot_ < ticking.size() && ticking[tick_slot_] == this) ticking[tick_slot_] = nullptr;
}

void Lifecycle::Reset() {
  held_back.clear();
  unstarted.clear();
  // Emptied before the old tree goes, so the destructors find their slots out of range.
  ticking.clear();
  doomed.clear();
  root = std::make_unique<Node>("");
}

Node& Lifecycle::Root() {
  if (!root) Reset();
  return *root;
}

void Lifecycle::Build(Node& node, const std::function<void()>& make) {
  held_back.push_back(node);
  ++build_depth;
  try {
    make();
  } catch (...) {
    // A half-wired node must never come to life.
    node.Destroy();
    --build_depth;
    throw;
  }
  // A nested build leaves the refreshing to the outermost one.
  if (--build_depth > 0) return;
  // The list is emptied first, since the steps run here may build nodes that are held back in
  // turn.
  for (const Handle<Node>& built : std::exchange(held_back, {})) {
    if (built) Refresh(*built);
  }
}

void Lifecycle::Gather(Node& node, bool only_active, std::vector<Handle<Component>>& found) {
  if (only_active && !node.active_) return;
  // A node's components come before those of its children, so parents take each step first.
  for (const auto& component : node.components_) found.push_back(component.get());
  for (const auto& child : node.children_) Gather(*child, only_active, found);
}

void Lifecycle::Refresh(Node& node) {
  if (build_depth > 0) {
    // A node below one already held will be reached through that one.
    const auto covers = [&](const Handle<Node>& held) { return held && node.IsWithin(*held); };
    if (std::ranges::none_of(held_back, covers)) held_back.push_back(node);
    return;
  }
  // The steps may change the tree, so the components are listed first.
  std::vector<Handle<Component>> components;
  Gather(node, false, components);
  for (const Handle<Component>& component : components) {
    if (component) Refresh(component);
  }
}

void Lifecycle::Refresh(const Handle<Component>& handle) {
  Component& component = *handle;
  const Node& node = component.node();
  if (!component.created_) {
    bool asked = false;
    // The wish to be created while hidden also holds for everything below the node that has it.
    for (const Node* above = &node; above; above = above->parent_) asked |= above->create_while_hidden_;
    if (node.Doomed() || !(asked || node.ActiveInHierarchy())) return;
    // Set before the step runs, so a refresh from within `Created` does not run it twice.
    component.created_ = true;
    RunGuarded([&] { component.Created(); });
  }

  // Asked again, because `Created` may have shown or hidden the node.
  const bool active = node.ActiveInHierarchy();
  if (!active) component.StopSequences();
  // Without a change there is no step, so a component created while hidden gets no `Hidden`.
  if (active == component.shown_) return;
  component.shown_ = active;
  if (active && !component.started_) unstarted.push_back(handle);
  RunGuarded([&] { active ? component.Shown() : component.Hidden(); });
}

void Lifecycle::RunStartSteps() {
  // A `Started` step may show further components, which queue up for another round.
  while (!unstarted.empty()) {
    for (const Handle<Component>& component : std::exchange(unstarted, {})) {
      // A component hidden before its turn is dropped here and queued again when next shown. One
      // queued twice starts once.
      if (!component || component->started_ || !component->shown_ || component->node().Doomed()) continue;
      component->started_ = true;
      component->tick_slot_ = static_cast<std::uint32_t>(ticking.size());
      ticking.push_back(component.Get());
      RunGuarded([&] { component->Started(); });
    }
  }
}

// Those that left the loop are dropped in the same pass, while what they point to is still in the cache.
void Lifecycle::RunTicks() {
  std::uint32_t kept = 0;
  for (std::size_t i = 0; i < ticking.size(); ++i) {
    if (Component* component = ticking[i];
        component && component->shown_ && (doomed.empty() || !component->node().Doomed())) {
      RunGuarded([component] { component->Tick(); });
    }
    // The step may have destroyed its component.
    Component* component = ticking[i];
    // Hidden components keep their place. With slots A, null, C, the last moves from 2 to 1, and
    // its `tick_slot_` follows so that its destructor clears the right entry.
    if (!component || !component->ticks_) continue;
    component->tick_slot_ = kept;
    ticking[kept++] = component;
  }
  ticking.resize(kept);
}

void Lifecycle::SendPause(bool paused) {
  std::vector<Handle<Component>> components;
  Gather(Root(), true, components);
  for (const Handle<Component>& component : components) {
    if (component && !component->node().Doomed()) RunGuarded([&] { component->Paused(paused); });
  }
}

void Lifecycle::Doom(Node& node) {
  // The root has no parent and cannot be doomed, and a second request changes nothing.
  if (!node.parent_ || std::exchange(node.doomed_, true)) return;
  node.Changed();
  doomed.push_back(node);
}

void Lifecycle::DestroyDoomed() {
  // The last steps may doom more nodes, so this repeats until none is left. A node that went with
  // its ancestor has an empty handle by then.
  while (!doomed.empty()) {
    for (const Handle<Node>& node : std::exchange(doomed, {})) {
      if (node) DestroyNow(*node);
    }
  }
}

void Lifecycle::DestroyNow(Node& node) {
  std::vector<Handle<Component>> components;
  Gather(node, false, components);
  for (const Handle<Component>& component : components) {
    component->StopSequences();
    if (std::exchange(component->shown_, false)) RunGuarded([&] { component->Hidden(); });
    if (component->created_) RunGuarded([&] { component->Destroyed(); });
  }
  // Detached last, so the steps above still find the node in its place.
  node.Detach();
}

void Lifecycle::DestroyScene(bool spare_survivors) {
  for (const auto& child : Root().children_) {
    // This queues the child; its removal waits until the loop over the children has ended.
    if (!spare_survivors || !child->survives_) Doom(*child);
  }
  DestroyDoomed();
}

}  // namespace dravok

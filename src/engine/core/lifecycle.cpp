#include "engine/core/lifecycle.h"

#include <algorithm>
#include <utility>

namespace dravok {
namespace {

std::unique_ptr<Node> root;
int build_depth = 0;
std::vector<Handle<Node>> held_back;
std::vector<Handle<Component>> unstarted;
std::vector<Handle<Component>> ticking;
std::vector<Handle<Node>> doomed;

}  // namespace

void Lifecycle::Reset() {
  held_back.clear();
  unstarted.clear();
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
  if (--build_depth > 0) return;
  for (const Handle<Node>& built : std::exchange(held_back, {})) {
    if (built) Refresh(*built);
  }
}

void Lifecycle::Gather(Node& node, bool only_active, std::vector<Handle<Component>>& found) {
  if (only_active && !node.active_) return;
  for (const auto& component : node.components_) found.push_back(component.get());
  for (const auto& child : node.children_) Gather(*child, only_active, found);
}

void Lifecycle::Refresh(Node& node) {
  if (build_depth > 0) {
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
    for (const Node* above = &node; above; above = above->parent_) asked |= above->create_while_hidden_;
    if (node.Doomed() || !(asked || node.ActiveInHierarchy())) return;
    component.created_ = true;
    RunGuarded([&] { component.Created(); });
  }

  const bool active = node.ActiveInHierarchy();
  if (!active) component.StopSequences();
  if (active == component.shown_) return;
  component.shown_ = active;
  if (active && !component.started_) unstarted.push_back(handle);
  RunGuarded([&] { active ? component.Shown() : component.Hidden(); });
}

void Lifecycle::RunStartSteps() {
  while (!unstarted.empty()) {
    for (const Handle<Component>& component : std::exchange(unstarted, {})) {
      if (!component || component->started_ || !component->shown_ || component->node().Doomed()) continue;
      component->started_ = true;
      ticking.push_back(component);
      RunGuarded([&] { component->Started(); });
    }
  }
}

void Lifecycle::RunTicks() {
  for (const Handle<Component>& handle : ticking) {
    Component* component = handle.Get();
    if (!component || !component->shown_ || (!doomed.empty() && component->node().Doomed())) continue;
    RunGuarded([component] { component->Tick(); });
  }
  std::erase_if(ticking, [](const Handle<Component>& component) { return !component || !component->ticks_; });
}

void Lifecycle::SendPause(bool paused) {
  std::vector<Handle<Component>> components;
  Gather(Root(), true, components);
  for (const Handle<Component>& component : components) {
    if (component && !component->node().Doomed()) RunGuarded([&] { component->Paused(paused); });
  }
}

void Lifecycle::Doom(Node& node) {
  if (!node.parent_ || std::exchange(node.doomed_, true)) return;
  node.Changed();
  doomed.push_back(node);
}

void Lifecycle::DestroyDoomed() {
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
  node.Detach();
}

void Lifecycle::DestroyScene(bool spare_survivors) {
  for (const auto& child : Root().children_) {
    if (!spare_survivors || !child->survives_) Doom(*child);
  }
  DestroyDoomed();
}

}  // namespace dravok

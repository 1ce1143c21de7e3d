/*
 * Registers scenes by index and changes between them in two steps: Load only notes the index, and
 * ChangeIfAsked destroys and builds. When Load is called twice before the change, the later call
 * wins. Load throws for a scene that is not registered, so the lookup at the change finds its
 * entry.
 */
#include "engine/app/scenes.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/app/screen.h"
#include "engine/core/lifecycle.h"

namespace dravok {

Node& BuildNode(Handle<Node> parent, std::string name, const Builder& builder) {
  Node& node = (parent ? *parent : scenes::Root()).AddChild(std::move(name));
  Lifecycle::Build(node, [&] { builder(node); });
  return node;
}

namespace scenes {
namespace {

struct Scene {
  std::string name;
  Builder builder;
};

struct State {
  std::map<int, Scene> registered;
  std::optional<int> asked;
  int index = -1;
  std::string name;
} state;

}  // namespace

void Register(int index, std::string name, Builder builder) {
  state.registered[index] = {std::move(name), std::move(builder)};
}

void Load(int index) {
  if (!state.registered.contains(index)) throw std::out_of_range("no scene " + std::to_string(index));
  state.asked = index;
}

void Load(const std::string& name) {
  // The map runs in order of index, so of two scenes with one name the lowest index is loaded.
  for (const auto& [index, scene] : state.registered) {
    if (scene.name == name) return Load(index);
  }
  throw std::out_of_range("no scene " + name);
}

int CurrentIndex() { return state.index; }
const std::string& CurrentName() { return state.name; }
Node& Root() { return Lifecycle::Root(); }

void Reset() { state = {}; }

void ChangeIfAsked() {
  if (!state.asked) return;
  Lifecycle::DestroyScene(true);
  // The request is cleared before the build, so a Load made by the new scene's builder stays for
  // the next change.
  state.index = *std::exchange(state.asked, std::nullopt);
  // A copy, so that a builder that registers its own index again does not replace the function
  // that is running.
  const Scene scene = state.registered.at(state.index);
  state.name = scene.name;
  screen::SetBackground(kBlack);
  RunGuarded([&] { Lifecycle::Build(Root(), [&] { scene.builder(Root()); }); });
}

}  // namespace scenes
}  // namespace dravok

#include "engine/input/pointer.h"

#include "engine/render/visible.h"
#include "engine/widgets/graphic.h"

namespace dravok {
namespace {

// Hands `found` the nodes of the graphics that catch the pointer at `point`, topmost first, until it answers false.
template <class Found>
void FindHits(Vec2 point, Found found) {
  const std::vector<Visible>& visible = CollectVisible();
  for (auto shown = visible.rbegin(); shown != visible.rend(); ++shown) {
    if (shown->Catches(point) && !found(shown->graphic->node())) return;
  }
}

}  // namespace

std::vector<Handle<Node>> PickAll(Vec2 point) {
  std::vector<Handle<Node>> hits;
  FindHits(point, [&](Node& node) {
    hits.push_back(node);
    return true;
  });
  return hits;
}

// The pointer moves every frame of a drag, and what lies below the topmost hit need not be asked.
Handle<Node> Pick(Vec2 point) {
  Handle<Node> hit;
  FindHits(point, [&](Node& node) {
    hit = node;
    return false;
  });
  return hit;
}

}  // namespace dravok

#include "engine/input/pointer.h"

#include "engine/render/visible.h"
#include "engine/widgets/graphic.h"

namespace dravok {

std::vector<Handle<Node>> PickAll(Vec2 point) {
  std::vector<Handle<Node>> hits;
  const std::vector<Visible>& visible = CollectVisible();
  for (auto shown = visible.rbegin(); shown != visible.rend(); ++shown) {
    if (shown->Catches(point)) hits.push_back(shown->graphic->node());
  }
  return hits;
}

Handle<Node> Pick(Vec2 point) {
  const std::vector<Handle<Node>> hits = PickAll(point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace dravok

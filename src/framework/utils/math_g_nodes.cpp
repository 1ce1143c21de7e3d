/*
 * Searches, relayers and places scene nodes, and attaches input listeners to them. The tree walks
 * are recursive, and attachment goes through `GameObjectUtils`.
 */
#include "framework/utils/math_g_nodes.h"

#include "framework/resources/resource_manager.h"
#include "framework/utils/game_object_utils.h"
#include "framework/utils/math_utils.h"

namespace dravok::MathG {

glm::ivec3 PositionInt(const Node& trans) {
  const Vec3 position = trans.WorldPosition();
  return {MathUtils::RoundToInt(position.x), MathUtils::RoundToInt(position.y), MathUtils::RoundToInt(position.z)};
}

// Each branch is searched to its end before the next, so a deep match under the first child beats
// a shallower one under the second.
Handle<Node> FindDeep(const Node& parent, std::string_view targetName) {
  if (const Handle<Node> child = parent.Find(targetName)) return child;
  for (const Handle<Node>& child : parent.Children()) {
    if (const Handle<Node> found = FindDeep(*child, targetName)) return found;
  }
  return nullptr;
}

void ChangeLayer(Node& obj, int layer, bool withChildren) {
  obj.layer = layer;
  if (!withChildren) return;
  for (const Handle<Node>& child : obj.Children()) {
    // A hidden child ends the descent, so everything below it keeps its layer.
    if (child->ActiveInHierarchy()) ChangeLayer(*child, layer, true);
  }
}

void ResetNode(Node& trans, Handle<Node> node, Vec3 pos, float rota) {
  trans.SetParent(node);
  // The rotation set below is relative to the parent, so the turns of all ancestors come off
  // first. A world 90 under a parent at 30 inside a grandparent at 20 leaves 40. This needs the
  // new parent already in place.
  for (Handle<Node> above = trans.Parent(); above; above = above->Parent()) rota -= above->Rotation();
  trans.SetScale(1).SetRotation(rota).SetWorldPosition(pos);
}

void AddEventTrigger(Node& node, EventTriggerType eventID, Owner owner,
                     std::function<void(const PointerEvent&)> action) {
  // Repeated calls share one trigger component on the node.
  GameObjectUtils::GetOrAddComponent<EventTrigger>(node).AddEntry(eventID)->callback.Add(owner, std::move(action));
}

void SetLightBtn(Button& button, float size) {
  const Handle<Node> light = ResourceManager::AllocObjectSync("System/Misc/LightBtn");
  // Without the template the button simply stays as it is.
  if (!light) return;
  GameObjectUtils::ResetParent(*light, button.node());
  light->SetSize({size, size});
  // The highlight is the listener's owner as well as what the click destroys.
  button.on_click.Add(light, [light] { light->Destroy(); });
}

}  // namespace dravok::MathG

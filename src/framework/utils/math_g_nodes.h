#pragma once

#include <functional>
#include <string_view>

#include "engine/core/node.h"
#include "engine/input/event_trigger.h"
#include "engine/widgets/button.h"

// Helpers for the scene's nodes.
namespace dravok::MathG {

// The world position, rounded with halves to even.
glm::ivec3 PositionInt(const Node& trans);
inline bool IsSamePos(const Node& trans, const Node& target) { return PositionInt(trans) == PositionInt(target); }

// A child of that name, or else the first that the same search finds below each child.
Handle<Node> FindDeep(const Node& parent, std::string_view targetName);

// `withChildren` passes over the descendants that are not shown, those of a hidden `obj` included.
void ChangeLayer(Node& obj, int layer, bool withChildren);

// Attaches `trans` to `node`, unscaled. `pos` and `rota`, in degrees, are world values.
void ResetNode(Node& trans, Handle<Node> node, Vec3 pos = {0, 0, 0}, float rota = 0);

// Each call adds a listener, which ends with `owner`.
void AddEventTrigger(Node& node, EventTriggerType eventID, Owner owner,
                     std::function<void(const PointerEvent&)> action);

// Lays a highlight on the button until its next click.
void SetLightBtn(Button& button, float size);

}  // namespace dravok::MathG

/*
 * Writes positions, rotations and layer numbers straight onto nodes. Each single-axis setter reads
 * the whole position, swaps one component through `With` and writes it back, so the other two axes
 * keep their values. The layer functions share one recursive walk.
 */
#include "framework/utils/game_object_utils.h"

namespace dravok::GameObjectUtils {
namespace {

// Hidden descendants get the layer too, unlike in `MathG::ChangeLayer`.
void SetLayer(Node& node, int layer) {
  node.layer = layer;
  for (const Handle<Node>& child : node.Children()) SetLayer(*child, layer);
}

Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

void Reset(Node& node) { node.SetLocalPosition(Vec3(0, 0, 0)).SetScale(1).SetRotation(0); }

void ResetParent(Node& node, Handle<Node> parent) {
  // Attached first, so that the reset overwrites whatever local offset the new parent leaves.
  node.SetParent(parent);
  Reset(node);
}

void ResetObjectLayer2UI(Node& node) { SetLayer(node, 5); }
void ResetObjectLayerModel(Node& node) { SetLayer(node, 9); }

void SetPosX(Node& node, float x) { node.SetWorldPosition(With(node.WorldPosition(), 0, x)); }
void SetPosY(Node& node, float y) { node.SetWorldPosition(With(node.WorldPosition(), 1, y)); }
void SetPosZ(Node& node, float z) { node.SetWorldPosition(With(node.WorldPosition(), 2, z)); }
void SetLocalPosX(Node& node, float x) { node.SetLocalPosition(With(node.LocalPosition(), 0, x)); }
void SetLoaclPosY(Node& node, float y) { node.SetLocalPosition(With(node.LocalPosition(), 1, y)); }
void SetLocalPosZ(Node& node, float z) { node.SetLocalPosition(With(node.LocalPosition(), 2, z)); }

}  // namespace dravok::GameObjectUtils

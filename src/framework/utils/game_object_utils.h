#pragma once

#include "engine/core/node.h"

// Shorthands for moving nodes about.
namespace dravok::GameObjectUtils {

// No offset, scale or rotation against the parent.
void Reset(Node& node);
void ResetParent(Node& node, Handle<Node> parent);

template <class T>
T& GetOrAddComponent(Node& node) {
  const Handle<T> existing = node.Get<T>();
  return existing ? *existing : node.Add<T>();
}

// The node and all below it.
void ResetObjectLayer2UI(Node& node);
void ResetObjectLayerModel(Node& node);

void SetPosX(Node& node, float x);
void SetPosY(Node& node, float y);
void SetPosZ(Node& node, float z);
void SetLocalPosX(Node& node, float x);
void SetLoaclPosY(Node& node, float y);
void SetLocalPosZ(Node& node, float z);

}  // namespace dravok::GameObjectUtils

#pragma once

#include <functional>
#include <string>

#include "engine/core/node.h"

namespace dravok {

// Makes and wires the nodes below the node that it is given. No creation step runs until it has returned.
using Builder = std::function<void(Node&)>;

// Makes a node, at the top level of the scene when `parent` is empty.
Node& BuildNode(Handle<Node> parent, std::string name, const Builder& builder);

namespace scenes {

void Register(int index, std::string name, Builder builder);
// The scene changes at the end of the frame: the old one is destroyed, then the new one is built.
void Load(int index);
void Load(const std::string& name);
// -1 and "" before the first scene.
int CurrentIndex();
const std::string& CurrentName();

// The parent of all top-level nodes. Its rectangle is the visible canvas.
Node& Root();

// For the engine.
void Reset();
void ChangeIfAsked();

}  // namespace scenes
}  // namespace dravok

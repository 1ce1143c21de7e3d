/*
 * Puts a copy of an asset into the scene if it is a template.
 */
#include "framework/resources/asset.h"

#include "engine/app/resources.h"

namespace dravok {

Handle<Node> Asset::Instantiate(Handle<Node> parent) const {
  return kind == Kind::kTemplate ? resources::Instantiate(path, parent) : nullptr;
}

}  // namespace dravok

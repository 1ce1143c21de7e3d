#pragma once

#include <string>

#include "engine/core/node.h"

namespace dravok {

// Something loaded by resource path.
struct Asset {
  enum class Kind { kTemplate, kText, kPicture, kSound };

  Kind kind = Kind::kText;
  // Names the template, the Sprite or the AudioClip.
  std::string path;
  // The contents of a text.
  std::string text;

  // A copy of a template in the scene; empty for any other kind.
  Handle<Node> Instantiate(Handle<Node> parent = nullptr) const;
};

}  // namespace dravok

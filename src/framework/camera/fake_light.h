#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace dravok {

// Keeps the shaders' global shadow values equal to its fields.
class FakeLight : public Component {
 public:
  float shadowHight = 0;
  Color shadowColor = kBlack;
  Vec4 shadowDir{0, 0, 0, 0};

 private:
  void Tick() override {
    Material::SetGlobal("_shadowHight", {shadowHight, 0, 0, 0});
    Material::SetGlobal("_shadowColor", {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a});
    Material::SetGlobal("_shadowDir", shadowDir);
  }
};

}  // namespace dravok

#include "engine/widgets/graphic.h"

#include "engine/core/changes.h"
#include "engine/render/material.h"

namespace dravok {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(Color color) { changes::Assign(color_, color); }
void Graphic::SetEnabled(bool enabled) { changes::Assign(enabled_, enabled); }

Material& Graphic::EditMaterial() {
  if (!material_) material_ = std::make_unique<Material>();
  changes::NeedRedraw();
  return *material_;
}

void Graphic::SetMaterial(const Material& material) { EditMaterial() = material; }

void Graphic::ClearMaterial() {
  material_.reset();
  changes::NeedRedraw();
}

}  // namespace dravok

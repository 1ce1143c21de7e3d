/*
 * Passes changes of a graphic on to its node, if it has one.
 */
#include "engine/widgets/graphic.h"

#include "engine/core/changes.h"
#include "engine/core/node.h"
#include "engine/render/material.h"

namespace dravok {

// Defined here because destroying the unique_ptr needs the complete Material type, which the
// header only declares.
Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(Color color) { Assign(color_, color); }
void Graphic::SetEnabled(bool enabled) { Assign(enabled_, enabled); }

void Graphic::Changed() {
  if (HostNode()) HostNode()->Changed();
}

Material& Graphic::EditMaterial() {
  if (!material_) material_ = std::make_unique<Material>();
  // The change is announced before the caller edits, so fetch the reference anew for later edits.
  changes::NeedRedraw();
  Changed();
  return *material_;
}

void Graphic::SetMaterial(const Material& material) { EditMaterial() = material; }

void Graphic::ClearMaterial() {
  material_.reset();
  changes::NeedRedraw();
  Changed();
}

}  // namespace dravok

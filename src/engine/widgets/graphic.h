#pragma once

#include <memory>

#include "engine/core/changes.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace dravok {

class Material;
class Painter;
struct Visible;

// Something drawn in its node's rectangle. It catches the pointer there, however transparent, unless told not to.
class Graphic : public Component {
 public:
  Graphic();
  ~Graphic() override;

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  // A graphic that is not enabled neither draws nor catches the pointer.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Null without a material.
  const Material* GetMaterial() const { return material_.get(); }
  // The graphic's own material, made plain when it had none.
  Material& EditMaterial();
  void SetMaterial(const Material& material);
  void ClearMaterial();

  virtual void Paint(Painter& painter, const Visible& visible) = 0;

  NodeFlag catches_pointer{*this, true};
  // How far beyond its rectangle the graphic catches the pointer: a small mark can be a finger-sized target.
  Vec2 touch_margin{0, 0};

 protected:
  // For what `Paint` reads: the node is told as well as the screen, so that the painter does not copy the graphic's
  // last picture.
  template <class T>
  bool Assign(T& field, const T& value) {
    if (!changes::Assign(field, value)) return false;
    Changed();
    return true;
  }
  void Changed();

 private:
  friend class Painter;

  Color color_ = kWhite;
  bool enabled_ = true;
  std::unique_ptr<Material> material_;
  // How it was last drawn, which tells the painter whether it is growing or shrinking.
  float painted_scale_ = 0;
  Vec2 painted_size_{0, 0};
};

}  // namespace dravok

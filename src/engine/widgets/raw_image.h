#pragma once

#include "engine/widgets/image.h"

namespace dravok {

// A window on a picture: it shows the part within `uv` ((0, 0) is the picture's bottom left corner, (1, 1) its top
// right) and repeats the picture beyond it.
class RawImage : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  RawImage& SetSprite(Sprite sprite);
  Rect Uv() const { return uv_; }
  RawImage& SetUv(Rect uv);

  void Paint(Painter& painter, const Visible& visible) override;

 private:
  Sprite sprite_;
  Rect uv_{{0, 0}, {1, 1}};
};

}  // namespace dravok

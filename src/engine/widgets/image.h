#pragma once

#include <string>

#include "engine/widgets/graphic.h"

namespace dravok {

// A picture by resource path: "Pictures/stone" is assets/Pictures/stone.svg. An empty path is no picture.
struct Sprite {
  std::string path;

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Sprite&) const = default;
};

enum class FillMethod { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom, kClockwise };

// A picture multiplied by the graphic's colour, or without a picture a plain rectangle of that colour.
class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  Image& SetSprite(Sprite sprite);
  // Half the shorter side, or more, makes a disc or a pill.
  Image& SetCornerRadius(float radius);
  // A border inside the edge, in a colour of its own.
  Image& SetBorder(float width, Color color);
  // Draws only a ring of this width inside the edge, in the graphic's colour; 0 fills the shape again.
  Image& SetOutline(float width);
  float Outline() const { return outline_; }
  // Blurs the edge over this many units, for shadows and glows.
  Image& SetSoftness(float softness);
  // The part of the image that shows, 0 to 1.
  float Fill() const { return fill_; }
  Image& SetFill(float fill);
  Image& SetFillMethod(FillMethod method);

  void Paint(Painter& painter, const Visible& visible) override;

 private:
  Sprite sprite_;
  float corner_radius_ = 0;
  float border_width_ = 0;
  Color border_color_ = kClear;
  float outline_ = 0;
  float softness_ = 0;
  float fill_ = 1;
  FillMethod fill_method_ = FillMethod::kLeftToRight;
};

}  // namespace dravok

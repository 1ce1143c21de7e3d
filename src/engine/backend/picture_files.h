#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace dravok {

// An SVG picture of the assets.
class Svg {
 public:
  // Nothing when the file is missing or is no SVG.
  static std::optional<Svg> Read(const std::string& file);

  // Whether it has no edges, like a halo or fog. Its root says so with the attribute `data-soft`.
  bool IsSoft() const { return soft_; }
  // Stretched to that size, and clear where it cannot be understood. Any thread may call this.
  Bitmap Rasterise(int width, int height) const;

 private:
  // The text up to the end of the root's attributes, and from there on.
  std::string head_;
  std::string rest_;
  bool soft_ = false;
};

// Throws when the file cannot be written.
void WritePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace dravok

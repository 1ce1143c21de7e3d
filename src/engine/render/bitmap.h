#pragma once

#include <cstdint>
#include <vector>

namespace dravok {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top, with their colours multiplied by their alpha.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  bool operator==(const Bitmap&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace dravok

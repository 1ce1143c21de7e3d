#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/font.h"

struct FT_FaceRec_;

namespace dravok {

// How much of each pixel a glyph covers, row by row from the top, and where that lies from the pen on the baseline.
struct GlyphImage {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

// One weight of one typeface. Its file is opened when the font is first asked for, and it needs no display, so text
// can be measured in a game that is never drawn.
class FontFace {
 public:
  // Throws when the font's file cannot be opened.
  static FontFace& Get(Font font);
  // Throws, naming the file, unless every font is installed.
  static void RequireInstalled();

  bool Has(char32_t character) const;
  // How far the pen moves after a character, in ems.
  float Advance(char32_t character);
  // Draws a character with an em of `pixels`, moved right by `shift`, a fraction of a pixel.
  GlyphImage Rasterise(char32_t character, float pixels, float shift);

 private:
  explicit FontFace(int id);

  std::shared_ptr<FT_FaceRec_> face_;
  float pixels_ = 0;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace dravok

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace dravok {

struct TextStyle {
  Font font = Font::kSans;
  float size = 30;
  float line_spacing = 1.4f;
  float scale = 1;      // Of `size` and of every <size> tag.
  float max_width = 0;  // 0 never wraps.
};

// A rich text broken into rows and measured, in canvas units. It is the same on every screen.
class TextLayout {
 public:
  struct Glyph {
    char32_t code;
    Font font;
    float size;
    std::optional<Color> color;
    float advance;
  };

  // The glyphs from `first` up to `end`. Heights count down from the top of the text.
  struct Row {
    std::size_t first;
    std::size_t end;
    float width;  // Without the blanks at which it was wrapped.
    float baseline;
    float bottom;
  };

  TextLayout(std::string_view text, const TextStyle& style);

  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  const std::vector<Row>& Rows() const { return rows_; }
  Vec2 Size() const { return size_; }

 private:
  // Where a wrapped row that ends at `end` had better end, so that the paragraph's last row is not one character.
  std::size_t KeepCompanyWithLast(std::size_t first, std::size_t end, const std::string& breaks,
                                  const TextStyle& style) const;
  void AddRow(std::size_t first, std::size_t end, const TextStyle& style);

  std::vector<Glyph> glyphs_;
  std::vector<Row> rows_;
  Vec2 size_{0, 0};
};

}  // namespace dravok

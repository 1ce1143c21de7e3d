#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <string>

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace dravok {
namespace {

// A Chinese character's middle lies this many ems above the baseline.
constexpr float kMiddle = 0.38f;
// Lets a text fit the box that was measured for it, whatever was rounded on the way.
constexpr float kSlack = 0.05f;

bool IsControl(char32_t code) { return code < U' '; }
bool IsBlank(char32_t code) { return code <= U' '; }

// For each glyph, whether a row may end after it.
std::string BreakOpportunities(const std::vector<TextLayout::Glyph>& glyphs) {
  std::vector<utf32_t> codes;
  codes.reserve(glyphs.size());
  for (const auto& glyph : glyphs) codes.push_back(glyph.code);
  std::string breaks(codes.size(), LINEBREAK_NOBREAK);
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  return breaks;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) {
  for (const auto& [code, tagged] : rich_text::Parse(text)) {
    const Font font = tagged.bold ? BoldOf(style.font) : style.font;
    const float size = tagged.size.value_or(style.size) * style.scale;
    const float ems = code == U'\t' ? 1 : IsControl(code) ? 0 : FontFace::Get(font).Advance(code);
    glyphs_.push_back({code, font, size, tagged.color, ems * size});
  }
  if (glyphs_.empty()) return;

  const std::string breaks = BreakOpportunities(glyphs_);
  for (std::size_t first = 0; first < glyphs_.size();) {
    std::size_t end = first;
    std::size_t last_break = first;
    for (float width = 0; end < glyphs_.size();) {
      const Glyph& glyph = glyphs_[end];
      width += glyph.advance;
      if (style.max_width > 0 && width > style.max_width + kSlack && end > first && !IsBlank(glyph.code)) {
        // A word longer than the row is cut where it overflows.
        if (last_break > first) end = last_break;
        break;
      }
      if (breaks[end++] == LINEBREAK_ALLOWBREAK) last_break = end;
      if (glyph.code == U'\n') break;
    }
    AddRow(first, end, style);
    first = end;
  }
}

void TextLayout::AddRow(std::size_t first, std::size_t end, const TextStyle& style) {
  std::size_t inked = end;
  while (inked > first && IsBlank(glyphs_[inked - 1].code)) --inked;
  float width = 0;
  float size = inked > first ? 0 : glyphs_[first].size;
  for (std::size_t i = first; i < inked; ++i) {
    width += glyphs_[i].advance;
    size = std::max(size, glyphs_[i].size);
  }
  const float height = size * style.line_spacing;
  rows_.push_back({first, end, width, size_.y + height / 2 + size * kMiddle, size_.y + height});
  size_ = {std::max(size_.x, width), size_.y + height};
}

}  // namespace dravok

#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <optional>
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

bool IsPunctuation(char32_t code) {
  if (code < 0x80)
    return code > U' ' && !(code >= U'0' && code <= U'9') && !((code | 0x20) >= U'a' && (code | 0x20) <= U'z');
  return (code >= 0x2000 && code <= 0x206F) || (code >= 0x3000 && code <= 0x303F) ||
         (code >= 0xFF01 && code <= 0xFF0F) || (code >= 0xFF1A && code <= 0xFF20) ||
         (code >= 0xFF3B && code <= 0xFF40) || (code >= 0xFF5B && code <= 0xFF65);
}

// Whether the paragraph goes on from `from` with a single character and its closing punctuation alone, as "馆。"
// would stand on a row of its own. Gives that remainder's width, or nothing.
std::optional<float> LoneCharacterAfter(const std::vector<TextLayout::Glyph>& glyphs, std::size_t from) {
  int characters = 0, marks = 0;
  float width = 0;
  for (std::size_t i = from; i < glyphs.size() && glyphs[i].code != U'\n'; ++i) {
    const char32_t code = glyphs[i].code;
    if (IsBlank(code)) continue;
    if (IsPunctuation(code)) {
      if (characters == 0) return std::nullopt;
      ++marks;
    } else if (++characters > 1) {
      return std::nullopt;
    }
    width += glyphs[i].advance;
  }
  if (characters != 1 || marks == 0) return std::nullopt;
  return width;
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
    bool wrapped = false;
    for (float width = 0; end < glyphs_.size();) {
      const Glyph& glyph = glyphs_[end];
      width += glyph.advance;
      if (style.max_width > 0 && width > style.max_width + kSlack && end > first && !IsBlank(glyph.code)) {
        // A word longer than the row is cut where it overflows.
        if (last_break > first) end = last_break;
        wrapped = true;
        break;
      }
      if (breaks[end++] == LINEBREAK_ALLOWBREAK) last_break = end;
      if (glyph.code == U'\n') break;
    }
    if (wrapped) end = KeepCompanyWithLast(first, end, breaks, style);
    AddRow(first, end, style);
    first = end;
  }
}

std::size_t TextLayout::KeepCompanyWithLast(std::size_t first, std::size_t end, const std::string& breaks,
                                            const TextStyle& style) const {
  const std::optional<float> alone = LoneCharacterAfter(glyphs_, end);
  if (!alone) return end;
  // The character before it goes down too, when a row may end there and the two fit.
  for (std::size_t at = end - 1; at > first && at + 2 >= end; --at) {
    float width = *alone;
    for (std::size_t i = at; i < end; ++i) width += glyphs_[i].advance;
    if (width > style.max_width + kSlack) break;
    if (breaks[at - 1] == LINEBREAK_ALLOWBREAK) return at;
  }
  return end;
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

/*
 * Lays text out on demand and caches the answers: LayoutIn keeps one layout for the last rectangle
 * size, PreferredSize one size for the last width. Painting, measuring and counting rows go
 * through LayoutIn, so they agree on the same shrunken size. Restyle, behind the setters that
 * affect layout, drops both answers; a field changed by another path would leave them stale.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <optional>

#include "engine/core/changes.h"
#include "engine/core/node.h"
#include "engine/render/painter.h"
#include "engine/render/visible.h"
#include "engine/text/text_layout.h"

namespace dravok {
namespace {

constexpr float kFitTolerance = 0.5f;

// Alignment shares out the spare room: at 0.5, a width of 60 in 100 starts 20 in. A larger size
// makes the room negative and sticks out.
Rect Align(Vec2 size, const Rect& rect, Vec2 alignment) {
  const Vec2 corner = rect.min + (rect.Size() - size) * alignment;
  return {corner, corner + size};
}

}  // namespace

// The last answers, and what they were asked for.
struct Text::Cache {
  std::optional<TextLayout> layout;
  Vec2 layout_room{0, 0};
  std::optional<Vec2> preferred;
  float preferred_width = 0;
};

Text::Text() : cache_(std::make_unique<Cache>()) { catches_pointer = false; }
Text::~Text() = default;

template <class T>
Text& Text::Restyle(T& field, T value) {
  if (field == value) return *this;
  field = std::move(value);
  cache_->layout.reset();
  cache_->preferred.reset();
  changes::NeedLayout();
  Changed();
  return *this;
}

Text& Text::SetText(std::string text) { return Restyle(text_, std::move(text)); }
Text& Text::SetFont(Font font) { return Restyle(font_, font); }
Text& Text::SetFontSize(float size) { return Restyle(font_size_, size); }
Text& Text::SetLineSpacing(float spacing) { return Restyle(line_spacing_, spacing); }
Text& Text::SetWrap(bool wrap) { return Restyle(wrap_, wrap); }
Text& Text::SetShrinkLimit(float size) { return Restyle(shrink_limit_, size); }

// Alignment only moves the finished block, so the cached layout stays valid.
Text& Text::SetAlignment(Vec2 alignment) {
  Assign(alignment_, alignment);
  return *this;
}

Vec2 Text::PreferredSize(float max_width) const {
  if (!cache_->preferred || cache_->preferred_width != max_width) {
    cache_->preferred = LayOut(font_size_, max_width).Size();
    cache_->preferred_width = max_width;
  }
  return *cache_->preferred;
}

Rect Text::InkRect() const {
  const Rect rect = node().LocalRect();
  return Align(LayoutIn(rect).Size(), rect, alignment_);
}

int Text::LineCount() const { return static_cast<int>(LayoutIn(node().LocalRect()).Rows().size()); }

int Text::VisibleCharacterCount() const {
  const Rect rect = node().LocalRect();
  std::size_t count = 0;
  for (const TextLayout::Row& row : LayoutIn(rect).Rows()) {
    // `row.end` counts from the start of the whole text, so it replaces the count instead of
    // adding to it.
    if (row.bottom <= rect.Size().y + kFitTolerance) count = row.end;
  }
  return static_cast<int>(count);
}

void Text::Paint(Painter& painter, const Visible& visible) {
  const TextLayout& layout = LayoutIn(visible.rect);
  const Rect ink = Align(layout.Size(), visible.rect, alignment_);
  painter.WithMaterial(ink, [&] {
    for (const TextLayout::Row& row : layout.Rows()) {
      // Each row is aligned within the block too: at 0.5, a row of 120 in a block of 200 starts 40
      // in.
      const Vec2 pen(ink.min.x + (ink.Size().x - row.width) * alignment_.x, ink.max.y - row.baseline);
      painter.Glyphs(std::span(layout.Glyphs()).subspan(row.first, row.end - row.first), pen, GetColor());
    }
  });
}

TextLayout Text::LayOut(float size, float max_width) const {
  return TextLayout(text_, {font_, font_size_, line_spacing_, font_size_ > 0 ? size / font_size_ : 1, max_width});
}

const TextLayout& Text::LayoutIn(const Rect& rect) const {
  const Vec2 room = rect.Size();
  std::optional<TextLayout>& layout = cache_->layout;
  if (layout && cache_->layout_room == room) return *layout;

  cache_->layout_room = room;
  // With a font size of 30 and a limit of 27.5 this tries 30, 29, 28 and 27.5, and keeps the last
  // even if it does not fit.
  for (float size = font_size_;; size = std::max(size - 1, shrink_limit_)) {
    layout = LayOut(size, wrap_ ? room.x : 0);
    const Vec2 excess = layout->Size() - room;
    if (shrink_limit_ <= 0 || size <= shrink_limit_ || std::max(excess.x, excess.y) <= kFitTolerance) return *layout;
  }
}

}  // namespace dravok

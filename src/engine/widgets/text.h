#pragma once

#include <memory>
#include <string>

#include "engine/text/font.h"
#include "engine/widgets/graphic.h"

namespace dravok {

class TextLayout;

// Rich text (<color>, <size>, <b>) laid out in its node's rectangle. It wraps at the rectangle's width and is not cut
// off at its height. Unlike other graphics it does not catch the pointer by default.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text_; }
  Text& SetText(std::string text);
  Text& SetFont(Font font);
  float FontSize() const { return font_size_; }
  Text& SetFontSize(float size);
  // The point of the rectangle that the text keeps to, as an `anchor::` value; the centre by default.
  Text& SetAlignment(Vec2 alignment);
  // A row's height as a multiple of its font size; 1.4 by default.
  float LineSpacing() const { return line_spacing_; }
  Text& SetLineSpacing(float spacing);
  Text& SetWrap(bool wrap);
  // Lets the text shrink as far as `size` to fit its rectangle; 0 turns that off.
  Text& SetShrinkLimit(float size);
  // Whether an unwrapped text may run on past its rectangle, as a label with no box of its own does.
  bool overflows = false;

  // The room that the text takes when wrapped at `max_width`, or unwrapped when that is 0.
  Vec2 PreferredSize(float max_width = 0) const;
  // What the text covers as it is laid out now, in the node's own plane.
  Rect InkRect() const;
  int LineCount() const;
  // Characters, markup aside, in the rows that lie within the rectangle.
  int VisibleCharacterCount() const;

  void Paint(Painter& painter, const Visible& visible) override;

 private:
  struct Cache;

  template <class T>
  Text& Restyle(T& field, T value);
  TextLayout LayOut(float size, float max_width) const;
  const TextLayout& LayoutIn(const Rect& rect) const;

  std::string text_;
  Font font_ = Font::kSans;
  float font_size_ = 30;
  Vec2 alignment_{0.5f, 0.5f};
  float line_spacing_ = 1.4f;
  bool wrap_ = true;
  float shrink_limit_ = 0;
  std::unique_ptr<Cache> cache_;
};

}  // namespace dravok

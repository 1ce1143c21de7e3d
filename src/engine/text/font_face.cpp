/*
 * Opens the Noto CJK fonts through FreeType, measures their characters and draws them as coverage
 * images. Get builds a face on first use, and the face reads its file through a FontFile stream
 * for as long as it lives. Advance works in unscaled font units and keeps its results, so it does
 * not depend on the size and shift that Rasterise sets on the same face.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace dravok {
namespace {

// In the order of `Font`.
constexpr std::array kFiles{"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "NotoSerifCJK-Regular.ttc",
                            "NotoSerifCJK-Bold.ttc"};
// Each file holds a face for every region.
constexpr FT_Long kSimplifiedChinese = 2;

std::string PathOf(const char* file) { return std::string("/usr/share/fonts/opentype/noto/") + file; }

std::runtime_error Missing(const char* file) {
  return std::runtime_error("cannot open the font " + PathOf(file) + " (package fonts-noto-cjk)");
}

// The static holds one reference and each face's deleter another, so FreeType is shut down after
// the last of them has gone, whichever is destroyed first at exit.
std::shared_ptr<FT_LibraryRec_> Library() {
  static const auto library = [] {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("cannot start FreeType");
    return std::shared_ptr<FT_LibraryRec_>(opened, FT_Done_FreeType);
  }();
  return library;
}

// A font's file, read piece by piece. Mapped, as FreeType would have it, a few hundred scattered glyphs keep megabytes
// of it in memory.
class FontFile {
 public:
  explicit FontFile(const char* name) {
    if (!file_.open(PathOf(name), std::ios::in | std::ios::binary)) throw Missing(name);
    stream.size = static_cast<unsigned long>(file_.pubseekoff(0, std::ios::end));
    // FreeType hands back only the stream, so it carries a pointer to this object, which must
    // therefore stay at one address while a face uses it.
    stream.descriptor.pointer = this;
    stream.read = [](FT_Stream from, unsigned long offset, unsigned char* buffer, unsigned long count) {
      return static_cast<FontFile*>(from->descriptor.pointer)->Read(offset, buffer, count);
    };
  }

  FT_StreamRec stream{};

 private:
  unsigned long Read(unsigned long offset, unsigned char* buffer, unsigned long count) {
    // FreeType may ask for no bytes just to seek, and takes 0 as success. The next real read
    // brings its own offset.
    if (count == 0) return 0;
    // A seek throws the buffer away.
    if (offset != next_) file_.pubseekpos(static_cast<std::streamoff>(offset));
    count = file_.sgetn(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
    next_ = offset + count;
    return count;
  }

  std::filebuf file_;
  // The offset just past the last read; empty at first, so the first read seeks away from the end,
  // where the constructor left the file. After 4 bytes at offset 12 it is 16, and a read at 16
  // needs no seek.
  std::optional<unsigned long> next_;
};

}  // namespace

FontFace& FontFace::Get(Font font) {
  static std::array<std::unique_ptr<FontFace>, kFiles.size()> fonts;
  const int id = static_cast<int>(font);
  // The id indexes both `fonts` and `kFiles`, so the values of `Font` must run from 0 without
  // gaps. If the constructor throws, the slot stays empty and the next call tries again.
  if (!fonts[id]) fonts[id].reset(new FontFace(id));
  return *fonts[id];
}

void FontFace::RequireInstalled() {
  for (const char* file : kFiles) {
    // With an error code, a path that cannot be examined gives false instead of a
    // filesystem_error, so the exception still names the font.
    std::error_code error;
    if (!std::filesystem::is_regular_file(PathOf(file), error)) throw Missing(file);
  }
}

FontFace::FontFace(int id) {
  const auto library = Library();
  const auto file = std::make_shared<FontFile>(kFiles[id]);
  const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = &file->stream};
  FT_Face face = nullptr;
  if (FT_Open_Face(library.get(), &source, kSimplifiedChinese, &face) != 0) throw Missing(kFiles[id]);
  // The deleter keeps the library and the file alive for as long as the face.
  face_.reset(face, [library, file](FT_Face done) { FT_Done_Face(done); });
}

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(face_.get(), character) != 0; }

float FontFace::Advance(char32_t character) {
  const auto [entry, is_new] = advances_.try_emplace(character, 0.f);
  if (is_new) {
    FT_Fixed units = 0;
    FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &units);
    // 500 units in a face of 1000 to the em give 0.5. A character the font lacks has index 0, and
    // so gets the width of the missing-glyph shape.
    entry->second = static_cast<float>(units) / face_->units_per_EM;
  }
  return entry->second;
}

GlyphImage FontFace::Rasterise(char32_t character, float pixels, float shift) {
  if (pixels != pixels_) {
    // At 72 dpi a point is a pixel, and FreeType counts in 64ths: 20.5 pixels are passed as 1312.
    // A size that fails is not remembered, so it is tried again.
    if (FT_Set_Char_Size(face_.get(), 0, std::lround(pixels * 64), 72, 72) != 0) return {};
    pixels_ = pixels;
  }
  FT_Vector delta{std::lround(shift * 64), 0};
  // The transform stays on the face from one call to the next, so it is set even for a shift of 0.
  FT_Set_Transform(face_.get(), nullptr, &delta);
  // Light hinting puts level strokes on whole pixels and leaves widths as they were measured.
  if (FT_Load_Char(face_.get(), character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

  const FT_Bitmap& bitmap = face_->glyph->bitmap;
  GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face_->glyph->bitmap_left,
                   face_->glyph->bitmap_top, std::vector<std::uint8_t>(std::size_t{bitmap.width} * bitmap.rows)};
  // Rows in FreeType's bitmap lie `pitch` bytes apart, which may be more than the width, so they
  // are copied one by one into an image without gaps.
  for (int row = 0; row < image.height; ++row) {
    std::copy_n(bitmap.buffer + row * bitmap.pitch, image.width, image.coverage.begin() + row * image.width);
  }
  return image;
}

}  // namespace dravok

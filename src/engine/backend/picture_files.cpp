/*
 * Reads SVG assets as text, draws them at a wanted size through SDL_image, and writes bitmaps as
 * PNG files. `Svg::Read` cuts the text just before the bracket that closes the root tag, so that
 * `Rasterise` can put its own attributes there for each size.
 */
#include "engine/backend/picture_files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/app/resources.h"

namespace dravok {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

float NumberAttribute(const std::string& tag, const std::string& name) {
  // The leading space keeps `width` from matching inside `stroke-width`. The 3 skips that space,
  // the equals sign and the quote; from "24px" the number read is 24.
  const std::size_t at = tag.find(' ' + name + "=\"");
  return at == std::string::npos ? 0 : std::strtof(tag.c_str() + at + name.size() + 3, nullptr);
}

}  // namespace

std::optional<Svg> Svg::Read(const std::string& file) {
  const std::string text = resources::Read(file).value_or("");
  const std::size_t start = text.find("<svg");
  // When the root is not found, this search starts past the end and fails too, so one check covers
  // both.
  const std::size_t end = text.find('>', start);
  if (end == std::string::npos) return std::nullopt;

  Svg svg;
  svg.head_ = text.substr(start, end - start);
  svg.rest_ = text.substr(end);
  svg.soft_ = svg.head_.find(" data-soft=") != std::string::npos;
  // Stretching needs to know the area that the drawing covers. A root of 24 by 16 gets the box "0
  // 0 24 16".
  if (svg.head_.find("viewBox") == std::string::npos) {
    svg.head_ += fmt::format(R"( viewBox="0 0 {} {}")", NumberAttribute(svg.head_, "width"),
                             NumberAttribute(svg.head_, "height"));
  }
  return svg;
}

Bitmap Svg::Rasterise(int width, int height) const {
  // The library only scales a picture evenly, so the size is written into the picture itself: the last attribute holds.
  const std::string text =
      fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none"{})", head_, width, height, rest_);
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  const Surface drawn(IMG_LoadTyped_RW(stream, SDL_TRUE, "SVG"), SDL_FreeSurface);
  Bitmap bitmap(width, height);
  // The conversion below reads width by height pixels, so a surface of another size must not reach
  // it.
  if (!drawn || drawn->w != width || drawn->h != height) return bitmap;

  // SDL takes only this format, but all that matters of it is that alpha is the last byte.
  SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_ARGB8888,
                       bitmap.pixels.data(), width * sizeof(Pixel));
  return bitmap;
}

void WritePng(const Bitmap& picture, const std::filesystem::path& file) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
                                         picture.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace dravok

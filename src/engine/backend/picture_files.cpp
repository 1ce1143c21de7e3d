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
  const std::size_t at = tag.find(' ' + name + "=\"");
  return at == std::string::npos ? 0 : std::strtof(tag.c_str() + at + name.size() + 3, nullptr);
}

// The library only scales a picture evenly, so the size is written into the picture itself: the last attribute holds.
bool Resize(std::string& svg, int width, int height) {
  const std::size_t start = svg.find("<svg");
  const std::size_t end = svg.find('>', start);
  if (end == std::string::npos) return false;
  const std::string tag = svg.substr(start, end - start);
  std::string added = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
  if (tag.find("viewBox") == std::string::npos) {
    added += fmt::format(R"( viewBox="0 0 {} {}")", NumberAttribute(tag, "width"), NumberAttribute(tag, "height"));
  }
  svg.insert(end, added);
  return true;
}

}  // namespace

std::optional<Bitmap> ReadSvg(const std::string& file, int width, int height) {
  auto svg = resources::Read(file);
  if (!svg || !Resize(*svg, width, height)) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
  const Surface drawn(IMG_LoadTyped_RW(stream, SDL_TRUE, "SVG"), SDL_FreeSurface);
  if (!drawn || drawn->w != width || drawn->h != height) return std::nullopt;

  Bitmap bitmap(width, height);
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

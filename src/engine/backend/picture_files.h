#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace dravok {

// An SVG file of the assets, stretched to the given size. Nothing when it is missing or damaged.
std::optional<Bitmap> ReadSvg(const std::string& file, int width, int height);

// Throws when the file cannot be written.
void WritePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace dravok

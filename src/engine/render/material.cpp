/*
 * Keeps effect settings in maps by property name and turns them into the plain numbers that the
 * effect shader takes. Setters return the material so that calls can be chained. Values reads
 * through the getters, so that unset properties come out neutral. The global values live in one
 * map for all materials, and Values does not look at them.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace dravok {
namespace {

// "_PixelateSize" counts the blocks across this many canvas units, so that at its neutral value none can be seen.
constexpr float kPixelatedSpan = 256;
constexpr float kNeutralPixelateSize = 512;

std::map<std::string, Vec4> globals;

// Looks up with `find`, so asking for an unknown name adds no entry.
template <class T>
T ValueOr(const std::map<std::string, T>& values, const std::string& name, T otherwise) {
  const auto found = values.find(name);
  return found == values.end() ? otherwise : found->second;
}

}  // namespace

Material& Material::SetFloat(const std::string& name, float value) {
  floats_[name] = value;
  return *this;
}

float Material::GetFloat(const std::string& name) const {
  return ValueOr(floats_, name, name == "_PixelateSize" ? kNeutralPixelateSize : 0.f);
}

Material& Material::SetColor(const std::string& name, Color value) {
  colors_[name] = value;
  return *this;
}

Color Material::GetColor(const std::string& name) const { return ValueOr(colors_, name, kClear); }

Material& Material::SetKeyword(const std::string& keyword, bool enabled) {
  if (enabled) {
    keywords_.insert(keyword);
  } else {
    keywords_.erase(keyword);
  }
  return *this;
}

bool Material::HasKeyword(const std::string& keyword) const { return keywords_.contains(keyword); }

EffectValues Material::Values() const {
  const Color tint = GetColor("_GreyscaleTintColor");
  // A negative fade counts as none. Blocks need the PIXELATE_ON keyword: a size of 64 gives blocks
  // of 4 units, the neutral 512 half a unit, and the floor of 1 keeps the divisor above zero.
  return {.glow = GetFloat("_Glow"),
          .fade = std::max(GetFloat("_FadeAmount"), 0.f),
          .block_size = HasKeyword("PIXELATE_ON") ? kPixelatedSpan / std::max(GetFloat("_PixelateSize"), 1.f) : 0,
          .grey_tint = {tint.r, tint.g, tint.b, tint.a},
          .sway_speed = GetFloat("_GrassSpeed"),
          .brightness = GetFloat("_HsvBright"),
          .shine = GetFloat("_ShineGlow"),
          .pinch = GetFloat("_PinchUvAmount"),
          .glitch = GetFloat("_GlitchAmount")};
}

void Material::SetGlobal(const std::string& name, Vec4 value) { globals[name] = value; }
Vec4 Material::GetGlobal(const std::string& name) { return ValueOr(globals, name, Vec4(0)); }

}  // namespace dravok

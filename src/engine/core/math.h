#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace dravok {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const;
  // The smallest rectangle that holds both.
  Rect Union(const Rect& other) const;
  bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
};

// Maps points of a node's own plane to its parent's, or to the canvas.
struct Transform2D {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0, 0};

  Vec2 Apply(Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
  // The transform that applies `inner` first.
  Transform2D operator*(const Transform2D& inner) const {
    return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y, x_axis * inner.y_axis.x + y_axis * inner.y_axis.y,
            Apply(inner.origin)};
  }
  // False when a scale of 0 has collapsed the plane.
  bool Invertible() const { return x_axis.x * y_axis.y != x_axis.y * y_axis.x; }
  // The point that `Apply` maps to `p`; (0, 0) on a collapsed plane.
  Vec2 Unapply(Vec2 p) const;
  Rect Bounds(const Rect& rect) const;
};

inline constexpr float kDegreesPerRadian = 57.29577951f;

float Length(Vec2 v);
float Length(Vec3 v);

template <class T>
T Lerp(T from, T to, float t) {
  return from * (1 - t) + to * t;
}
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace dravok

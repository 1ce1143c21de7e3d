#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/effect.h"
#include "engine/render/texture.h"

namespace dravok {

// A corner of something drawn. Glyphs, pictures, boxes, shadows and lines are all a textured rounded rectangle, so
// they share a draw call. Lengths are in pixels, positions from the screen's top left corner.
struct Vertex {
  Vec2 position{};
  Vec2 texel{};
  Vec2 from_centre{};  // Along the shape's own axes.
  Vec2 half_size{};
  float radius = 0;
  float border = 0;
  float softness = 1;  // The width over which the edge fades.
  Pixel color;
  Pixel border_color;

  bool operator==(const Vertex&) const = default;
};

// The points p for which dot(normal, p) >= offset.
struct HalfPlane {
  Vec2 normal;
  float offset;
};

// A run of triangles that one call draws from one texture.
struct Batch {
  const Texture* texture = nullptr;
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;

  bool operator==(const Batch&) const = default;
};

// Batches that go straight to the screen or, with an effect, are first drawn apart and then shown through it.
struct Pass {
  std::vector<Batch> batches;
  std::optional<Effect> effect;

  bool operator==(const Pass&) const = default;
};

// One frame's picture, in a form that any back end can draw. Two equal lists give the same picture.
class DrawList {
 public:
  void Reset(Vec2 screen_size, Pixel background);
  void BeginPass(const std::optional<Effect>& effect);
  // Adds what is left of a convex quad inside `clip` and all of `cuts`. Cutting the geometry costs no draw call.
  void AddQuad(const Texture* texture, std::span<const Vertex, 4> corners, const Rect& clip,
               std::span<const HalfPlane> cuts = {});
  // Adds again what an earlier list holds of one texture: `indices` count from `first` of `vertices`' list.
  void AddCopy(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
               std::uint32_t first);

  Vec2 screen_size() const { return screen_size_; }
  Pixel background() const { return background_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<Pass>& passes() const { return passes_; }
  int DrawCalls() const;

  bool operator==(const DrawList&) const = default;

 private:
  void AddPolygon(const Texture* texture, std::span<const Vertex> corners);

  Vec2 screen_size_{};
  Pixel background_;
  std::vector<Pass> passes_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace dravok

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

// One frame's picture, in a form that any back end can draw. Two equal lists give the same picture, though they may
// hold their vertices in another order, or some that they do not draw.
class DrawList {
 public:
  void Reset(Vec2 screen_size, Pixel background);
  // Begins the picture after `last` with the vertices of `last`, where they are, so that what did not change is drawn
  // again by its indices alone. `last` keeps only its indices and passes.
  void Continue(Vec2 screen_size, Pixel background, DrawList& last);
  void BeginPass(const std::optional<Effect>& effect);
  // Adds what is left of a convex quad inside `clip` and all of `cuts`. Cutting the geometry costs no draw call.
  void AddQuad(const Texture* texture, std::span<const Vertex, 4> corners, const Rect& clip,
               std::span<const HalfPlane> cuts = {});
  // Draws again, from one texture, what `indices` of the list before drew with the vertices that this one continued.
  void AddCopy(const Texture* texture, std::span<const std::uint32_t> indices);

  Vec2 screen_size() const { return screen_size_; }
  Pixel background() const { return background_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<Pass>& passes() const { return passes_; }
  int DrawCalls() const;

  bool operator==(const DrawList& other) const;

 private:
  void AddPolygon(const Texture* texture, std::span<const Vertex> corners);
  // Leaves out the vertices that no index uses, and keeps the others in the order in which they are first drawn.
  void DropUnused();

  Vec2 screen_size_{};
  Pixel background_;
  std::vector<Pass> passes_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  // Whether the list continues another, and the vertices that it and those before it added since their vertices were
  // last all in use. What is painted anew leaves its old vertices behind, so this bounds how many are not.
  bool continued_ = false;
  std::size_t added_ = 0;
};

}  // namespace dravok

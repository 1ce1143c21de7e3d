/*
 * Collects a frame's triangles: quads are cut to their visible part, split into triangles and
 * grouped by texture into batches, inside passes that may carry an effect. Reset or Continue
 * starts a list. After Continue the vertices of the last list are at hand, so AddCopy repeats old
 * parts by index alone, while AddQuad appends new vertices. Both add to the pass that was begun
 * last.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

namespace dravok {
namespace {

// Walks the edges of a convex polygon, keeps the corners on or inside the line and adds one where
// an edge crosses it, so a cut adds at most one corner. An empty polygon stays empty.
void Cut(std::vector<Vertex>& polygon, const HalfPlane& keep) {
  std::vector<Vertex> kept;
  kept.reserve(polygon.size() + 1);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float from_depth = glm::dot(keep.normal, from.position) - keep.offset;
    const float to_depth = glm::dot(keep.normal, to.position) - keep.offset;
    if (from_depth >= 0) kept.push_back(from);
    if ((from_depth >= 0) == (to_depth >= 0)) continue;

    // Depths of 3 and -1 give t = 0.75. One depth is negative and the other is not, so the divisor
    // is never zero. What is not mixed below is taken from `from`, which suits values that all
    // corners share.
    const float t = from_depth / (from_depth - to_depth);
    Vertex& crossing = kept.emplace_back(from);
    crossing.position = glm::mix(from.position, to.position, t);
    crossing.texel = glm::mix(from.texel, to.texel, t);
    crossing.from_centre = glm::mix(from.from_centre, to.from_centre, t);
  }
  polygon.swap(kept);
}

}  // namespace

void DrawList::Reset(Vec2 screen_size, Pixel background) {
  screen_size_ = screen_size;
  background_ = background;
  vertices_.clear();
  indices_.clear();
  // One pass is there from the start, so that `passes_.back()` is valid.
  passes_.assign(1, Pass{});
  continued_ = false;
  added_ = 0;
}

void DrawList::Continue(Vec2 screen_size, Pixel background, DrawList& last) {
  Reset(screen_size, background);
  // Unused vertices cost memory and the upload, so they may make up a third of the list at most. The copying that
  // drops them then costs, frame by frame, no more than three copies of what was painted anew.
  if (last.added_ > last.vertices_.size() / 3) last.DropUnused();
  // Any DropUnused has to come before this swap: it renumbers the indices of `last`, from which
  // copies are made later, to fit the vertices taken over here.
  vertices_.swap(last.vertices_);
  continued_ = true;
  added_ = last.added_;
}

void DrawList::BeginPass(const std::optional<Effect>& effect) {
  if (passes_.back().batches.empty()) passes_.pop_back();
  passes_.push_back({{}, effect});
}

void DrawList::AddQuad(const Texture* texture, std::span<const Vertex, 4> corners, const Rect& clip,
                       std::span<const HalfPlane> cuts) {
  Vec2 low = corners[0].position;
  Vec2 high = low;
  for (const Vertex& corner : corners) {
    low = glm::min(low, corner.position);
    high = glm::max(high, corner.position);
  }
  if (!(high.x > clip.min.x && low.x < clip.max.x && high.y > clip.min.y && low.y < clip.max.y)) return;
  if (cuts.empty() && low.x >= clip.min.x && high.x <= clip.max.x && low.y >= clip.min.y && high.y <= clip.max.y) {
    return AddPolygon(texture, corners);
  }

  std::vector<Vertex> polygon(corners.begin(), corners.end());
  if (low.x < clip.min.x) Cut(polygon, {{1, 0}, clip.min.x});
  // x <= max is written as -x >= -max: with a right edge of 200, x = 250 has a depth of -50 and is
  // cut off.
  if (high.x > clip.max.x) Cut(polygon, {{-1, 0}, -clip.max.x});
  if (low.y < clip.min.y) Cut(polygon, {{0, 1}, clip.min.y});
  if (high.y > clip.max.y) Cut(polygon, {{0, -1}, -clip.max.y});
  for (const HalfPlane& cut : cuts) Cut(polygon, cut);
  // Cuts that leave nothing to fill end with fewer than three corners.
  if (polygon.size() >= 3) AddPolygon(texture, polygon);
}

void DrawList::AddCopy(const Texture* texture, std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  std::vector<Batch>& batches = passes_.back().batches;
  if (batches.empty() || batches.back().texture != texture) {
    batches.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  batches.back().index_count += static_cast<std::uint32_t>(indices.size());
}

int DrawList::DrawCalls() const {
  std::size_t calls = 0;
  // An effect costs one more call, the one that shows its layer.
  for (const Pass& pass : passes_) calls += pass.batches.size() + (pass.effect ? 1 : 0);
  return static_cast<int>(calls);
}

bool DrawList::operator==(const DrawList& other) const {
  if (screen_size_ != other.screen_size_ || background_ != other.background_ || passes_ != other.passes_ ||
      indices_.size() != other.indices_.size()) {
    return false;
  }
  for (std::size_t i = 0; i < indices_.size(); ++i) {
    if (vertices_[indices_[i]] != other.vertices_[other.indices_[i]]) return false;
  }
  return true;
}

void DrawList::DropUnused() {
  constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> moved_to(vertices_.size(), kUnused);
  std::vector<Vertex> kept;
  kept.reserve(vertices_.size() - added_);
  for (std::uint32_t& index : indices_) {
    // Indices 5, 7, 5 become 0, 1, 0: a vertex moves at its first use, and later uses look up its
    // new place.
    if (moved_to[index] == kUnused) {
      moved_to[index] = static_cast<std::uint32_t>(kept.size());
      kept.push_back(vertices_[index]);
    }
    index = moved_to[index];
  }
  vertices_.swap(kept);
  added_ = 0;
}

void DrawList::AddPolygon(const Texture* texture, std::span<const Vertex> corners) {
  std::vector<Batch>& batches = passes_.back().batches;
  if (batches.empty() || batches.back().texture != texture) {
    batches.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // After a plain Reset no vertices are left over from before, so there is nothing to count.
  if (continued_) added_ += corners.size();
  // A fan from the first corner is enough because the polygon is convex: five corners give (0, 1,
  // 2), (0, 2, 3) and (0, 3, 4).
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    indices_.push_back(first);
    indices_.push_back(first + i - 1);
    indices_.push_back(first + i);
    batches.back().index_count += 3;
  }
}

}  // namespace dravok

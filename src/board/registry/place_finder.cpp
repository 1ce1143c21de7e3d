#include "board/registry/place_finder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace dravok {
namespace {

// A thread through a unit clashes as much as this breadth of the unit covered.
constexpr float kThreadBreadth = 20;

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }
Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2(by), rect.max + Vec2(by)}; }
float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

// How long a piece of the thread runs through `area`.
float LengthWithin(const PlaceFinder::Thread& thread, const Rect& area) {
  const Vec2 way = thread.to - thread.from;
  // The thread runs from `from` at 0 to `to` at 1; it enters the area at `enter` and leaves it at `leave`.
  float enter = 0, leave = 1;
  const std::array<std::pair<float, float>, 4> sides{{{-way.x, thread.from.x - area.min.x},
                                                      {way.x, area.max.x - thread.from.x},
                                                      {-way.y, thread.from.y - area.min.y},
                                                      {way.y, area.max.y - thread.from.y}}};
  for (const auto& [towards, room] : sides) {
    if (towards == 0) {
      if (room < 0) return 0;
      continue;
    }
    const float at = room / towards;
    if (towards < 0) enter = std::max(enter, at);
    if (towards > 0) leave = std::min(leave, at);
  }
  return enter < leave ? (leave - enter) * Length(way) : 0;
}

}  // namespace

std::vector<Vec2> PlaceFinder::Around(Vec2 origin) const {
  const auto steps = [&](float low, float high, float from) {
    return std::pair(static_cast<int>(std::ceil((low - from) / kStep)),
                     static_cast<int>(std::floor((high - from) / kStep)));
  };
  const auto [left, right] = steps(visible.min.x, visible.max.x, origin.x);
  const auto [bottom, top] = steps(visible.min.y, visible.max.y, origin.y);
  std::vector<Vec2> places;
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column) places.push_back(origin + Vec2(column, row) * kStep);
  }
  const auto distance = [origin](Vec2 place) {
    const Vec2 way = place - origin;
    return way.x * way.x + way.y * way.y;
  };
  std::ranges::stable_sort(places, std::less{}, distance);
  return places;
}

int PlaceFinder::Choose(const Rect& footprint, std::span<const Vec2> candidates, int in_turn) const {
  // The first clear candidate that lies in the shade or under a menu.
  std::optional<int> held_back;
  for (int i = 0; i < std::ssize(candidates); ++i) {
    // A slot under a menu still comes before a place off the slots, which would take the room of later slots.
    if (i == in_turn && held_back) return *held_back;
    const Rect area = Moved(footprint, candidates[i]);
    if (!Clear(area)) continue;
    const bool uncovered = std::ranges::none_of(covered, [&](const Rect& menu) { return menu.Overlaps(area); });
    if (uncovered && (i < in_turn || !shaded.Overlaps(area))) return i;
    if (!held_back) held_back = i;
  }
  if (held_back) return *held_back;

  // On a full board a unit had better lie on another than partly off the screen, where it could be lost to the player.
  int least = -1;
  std::pair<bool, float> least_clash{};
  for (int i = 0; i < std::ssize(candidates); ++i) {
    const Rect area = Moved(footprint, candidates[i]);
    const std::pair clash(!Shows(area), Clash(area));
    if (least < 0 || clash < least_clash) std::tie(least, least_clash) = std::pair(i, clash);
  }
  return least;
}

bool PlaceFinder::Clear(const Rect& area) const {
  if (!Shows(area)) return false;
  const Rect room = Grown(area, kGap);
  return std::ranges::none_of(units, [&](const Rect& unit) { return unit.Overlaps(room); }) &&
         std::ranges::none_of(threads, [&](const Thread& thread) { return LengthWithin(thread, room) > 0; });
}

float PlaceFinder::Clash(const Rect& area) const {
  const Rect room = Grown(area, kGap);
  float clash = Area(area) - Area(area.Intersection(visible));
  for (const Rect& unit : units) clash += Area(unit.Intersection(room));
  for (const Thread& thread : threads) clash += LengthWithin(thread, room) * kThreadBreadth;
  return clash;
}

}  // namespace dravok

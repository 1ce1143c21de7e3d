#pragma once

#include <cmath>
#include <concepts>
#include <functional>

#include "graph/search/cheapest_first.h"

namespace dravok::tavik::common::graph {

// A* and its heuristics, for graphs whose nodes have places.
template <std::derived_from<NavGraphNode> N, std::derived_from<GraphEdge> E>
class NavGraphUtils {
 public:
  using HeuristicFunc = std::function<float(const IGraph<N, E>& graph, int index1, int index2)>;

  // The path is the cheapest as long as the heuristic falls along no edge by more than that edge's cost. Nothing when
  // the target cannot be reached.
  static std::optional<Path<N>> AStar(const IGraph<N, E>& graph, int source, int target,
                                      const HeuristicFunc& heuristic = euclid) {
    const CostSearch<E> search =
        SearchCheapestFirst(graph, source, target, [&](int index) { return heuristic(graph, target, index); });
    if (!search.found) return std::nullopt;
    return TraceBack(graph, source, target, [&](int index) { return search.tree.at(index)->From; });
  }

  static float euclid(const IGraph<N, E>& graph, int index1, int index2) {
    return Length(Offset(graph, index1, index2));
  }

  // z plays no part.
  static float manhattan(const IGraph<N, E>& graph, int index1, int index2) {
    const Vec3 offset = Offset(graph, index1, index2);
    return std::abs(offset.x) + std::abs(offset.y);
  }

 private:
  // Zero where the graph gives no node.
  static Vec3 Offset(const IGraph<N, E>& graph, int index1, int index2) {
    const auto first = graph.GetNode(index1);
    const auto second = graph.GetNode(index2);
    return first && second ? first->Position() - second->Position() : Vec3(0, 0, 0);
  }
};

}  // namespace dravok::tavik::common::graph

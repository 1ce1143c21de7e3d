#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "graph/model/graph.h"

// What the searches share.
namespace dravok::tavik::common::graph {

// The nodes from the target back to the source, both included.
template <class N>
using Path = std::vector<std::shared_ptr<N>>;

// Visits the edges that leave a node, passing over nodes that are not present.
template <class N, class E>
void ForEachWayOut(const IGraph<N, E>& graph, int nodeIndex, auto visit) {
  const auto edges = graph.GetEdgesByNode(nodeIndex);
  if (!edges) return;
  for (const std::shared_ptr<E>& edge : *edges) {
    if (graph.IsNodePresent(edge->To)) visit(edge);
  }
}

// `previous` gives the index from which a search reached another.
template <class N, class E>
std::optional<Path<N>> TraceBack(const IGraph<N, E>& graph, int source, int target, auto previous) {
  Path<N> path;
  for (int index = target;; index = previous(index)) {
    if (!path.emplace_back(graph.GetNode(index))) return std::nullopt;
    if (index == source) return path;
  }
}

}  // namespace dravok::tavik::common::graph

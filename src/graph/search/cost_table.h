#pragma once

#include <vector>

#include "graph/search/dijkstra.h"

namespace dravok::tavik::common::graph::CostTable {

// The cheapest cost between every two nodes, as table[from][to]. Beware: it is 0 where there is no way, and the
// diagonal holds the cheapest way out and back.
template <class N, class E>
std::vector<std::vector<float>> GetCostTabel(const IGraph<N, E>& m_graph) {
  std::vector<std::vector<float>> table(m_graph.NodesCount(), std::vector<float>(m_graph.NodesCount()));
  Dijkstra<N, E> dijkstra(m_graph);
  for (const auto& node : m_graph.Nodes()) {
    dijkstra.DijkstraSearch(node->Index);
    table[node->Index] = dijkstra.CostToThisNode();
  }
  return table;
}

}  // namespace dravok::tavik::common::graph::CostTable

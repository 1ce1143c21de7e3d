#pragma once

#include <vector>

#include "graph/search/cheapest_first.h"

namespace dravok::tavik::common::graph {

// Finds the cheapest costs from one node of a graph, which must outlive it. Each search starts afresh.
template <INode N, IEdge E>
class Dijkstra {
 public:
  explicit Dijkstra(const IGraph<N, E>& graph)
      : m_graph(graph), last_{.costs = std::vector<float>(graph.NodesCount())} {}
  explicit Dijkstra(IGraph<N, E>&&) = delete;

  // Whether the target was reached. Without one, the search covers all that it can reach and gives false.
  bool DijkstraSearch(int source, int target = GraphNode::INVALID_NODE_INDEX) {
    last_ = SearchCheapestFirst(m_graph, source, target, [](int) { return 0.f; });
    return last_.found && m_graph.IsNodePresent(target);
  }

  // By node index. Beware: a node that was not reached has 0, and the source has the cost of a way out and back if the
  // search met one.
  const std::vector<float>& CostToThisNode() const { return last_.costs; }

 private:
  const IGraph<N, E>& m_graph;
  CostSearch<E> last_;
};

}  // namespace dravok::tavik::common::graph

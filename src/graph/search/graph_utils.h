#pragma once

#include <algorithm>
#include <queue>
#include <stack>
#include <unordered_map>
#include <unordered_set>

#include "graph/search/path.h"

namespace dravok::tavik::common::graph {

// The searches that ignore costs. Each gives nothing when the target cannot be reached. They share two tables, so only
// one may run at a time.
class GraphUtils {
 public:
  // What the last search left: the node from which each was reached, and those that it saw.
  static inline std::unordered_map<int, int> m_route;
  static inline std::unordered_set<int> m_visited;

  // A path of the fewest edges.
  template <class N, class E>
  static std::optional<Path<N>> SearchBFS(const IGraph<N, E>& graph, int source, int target) {
    m_route.clear();
    m_visited = {source};
    std::queue<Hop> open;
    for (open.push({source, source}); !open.empty(); open.pop()) {
      const Hop hop = open.front();
      m_route[hop.to] = hop.from;
      if (hop.to == target) return TraceBack(graph, source, target, Previous);
      ForEachWayOut(graph, hop.to, [&](const auto& edge) {
        if (m_visited.insert(edge->To).second) open.push({hop.to, edge->To});
      });
    }
    return std::nullopt;
  }

  // Follows a node's last edge first.
  template <class N, class E>
  static std::optional<Path<N>> SearchDFS(const IGraph<N, E>& graph, int source, int target) {
    m_route.clear();
    m_visited.clear();
    std::stack<Hop> open;
    for (open.push({source, source}); !open.empty();) {
      const Hop hop = open.top();
      open.pop();
      m_route[hop.to] = hop.from;
      m_visited.insert(hop.to);
      if (hop.to == target) return TraceBack(graph, source, target, Previous);
      ForEachWayOut(graph, hop.to, [&](const auto& edge) {
        if (!m_visited.contains(edge->To)) open.push({hop.to, edge->To});
      });
    }
    return std::nullopt;
  }

  // Beware: it computes no tree, and always gives an empty list.
  template <INode N>
  static std::vector<std::shared_ptr<N>> PrimTree(const std::vector<std::shared_ptr<N>>& /*nodes*/) {
    return {};
  }

 private:
  struct Hop {
    int from;
    int to;
  };

  static int Previous(int index) { return m_route.at(index); }

  template <INode N>
  static bool NodeContains(const std::vector<std::shared_ptr<N>>& list, int index) {
    return std::ranges::find(list, index, &N::Index) != list.end();
  }
};

}  // namespace dravok::tavik::common::graph

#pragma once

#include <unordered_map>
#include <vector>

#include "graph/queues/indexed_priority_queue.h"
#include "graph/search/path.h"

namespace dravok::tavik::common::graph {

// What a search by cost has learnt.
template <class E>
struct CostSearch {
  bool found = false;
  // Of the cheapest way known to each node; 0 for one that was not reached.
  std::vector<float> costs;
  // The edge by which each settled node was reached.
  std::unordered_map<int, std::shared_ptr<E>> tree;
  // The best edge known into each node that was reached.
  std::unordered_map<int, std::shared_ptr<E>> frontier;
};

// Settles nodes in the order of their cost plus `estimate` of the rest of the way. That is A*, and with an estimate of
// 0 it is Dijkstra's search. The source starts off the frontier, so an edge back into it reaches it anew. Throws for a
// source that is no position of the graph.
template <class N, class E>
CostSearch<E> SearchCheapestFirst(const IGraph<N, E>& graph, int source, int target, auto estimate) {
  std::vector<float> priorities(graph.NodesCount());
  CostSearch<E> search{.costs = priorities};
  queue::IndexedPriorityQueue open(priorities);
  open.Insert(source);

  while (!open.IsEmtpy()) {
    const int node = open.Pop();
    if (search.frontier.contains(node)) search.tree[node] = search.frontier[node];
    if (node == target) {
      search.found = true;
      break;
    }

    // Read once: a loop on the source rewrites its cost in the middle of the scan.
    const float cost_here = search.costs[node];
    ForEachWayOut(graph, node, [&](const std::shared_ptr<E>& edge) {
      const int next = edge->To;
      const float rest = estimate(next);
      const float cost = cost_here + edge->Cost;
      const bool is_new = !search.frontier.contains(next);
      if (!is_new && (search.tree.contains(next) || !(cost < search.costs[next]))) return;

      search.costs[next] = cost;
      search.frontier[next] = edge;
      priorities[next] = cost + rest;
      is_new ? open.Insert(next) : open.ChangePriority(next);
    });
  }
  return search;
}

}  // namespace dravok::tavik::common::graph

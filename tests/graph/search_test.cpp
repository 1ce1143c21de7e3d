/*
 * Tests path searches on small graphs with known answers, then on random graphs against an
 * exhaustive search. Paths are returned with the target first, which Indices and CostOf both count
 * on. The random test ties the parts together: FillAtRandom builds a graph, BruteForce gives the
 * cheapest cost, and CostOf turns a returned path into a cost, infinite if it is no path. Dijkstra
 * and A* must match that cost, while breadth-first and depth-first search need only agree on
 * whether there is a way.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "graph/model/digraph_graph.h"
#include "graph/model/sparse_graph.h"
#include "graph/search/cost_table.h"
#include "graph/search/graph_utils.h"
#include "graph/search/nav_graph_utils.h"

namespace dravok::tavik::common::graph {
namespace {

using Graph = IGraph<NavGraphNode, NavGraphEdge>;
using Undirected = SparseGraph<NavGraphNode, NavGraphEdge>;
using Directed = DigraphGraph<NavGraphNode, NavGraphEdge>;
using Nav = NavGraphUtils<NavGraphNode, NavGraphEdge>;
using Table = std::vector<std::vector<float>>;

// All nodes sit at the origin, so distances are zero and edge costs alone decide.
template <class Kind>
Kind Make(int nodes, const std::vector<NavGraphEdge>& edges) {
  Kind graph;
  for (int i = 0; i < nodes; ++i) graph.AddNode(std::make_shared<NavGraphNode>(Vec3(0, 0, 0)));
  for (const NavGraphEdge& edge : edges) graph.AddEdge(std::make_shared<NavGraphEdge>(edge));
  return graph;
}

std::vector<int> Indices(const std::optional<Path<NavGraphNode>>& path) {
  std::vector<int> indices;
  for (const auto& node : path.value()) indices.push_back(node->Index);
  return indices;
}

TEST(Searches, BreadthFirstTakesTheFewestEdgesAndDepthFirstTheLast) {
  const auto graph = Make<Directed>(5, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 0}});
  // Both routes to 3 have two edges. Breadth-first search keeps the first edge out of 0 and goes
  // by 1, depth-first search takes the last and goes by 2.
  EXPECT_EQ(Indices(GraphUtils::SearchBFS(graph, 0, 3)), (std::vector{3, 1, 0}));
  EXPECT_EQ(Indices(GraphUtils::SearchDFS(graph, 0, 3)), (std::vector{3, 2, 0}));
  EXPECT_EQ(Indices(GraphUtils::SearchBFS(Make<Undirected>(3, {{0, 1}, {1, 2}}), 0, 2)), (std::vector{2, 1, 0}));
  EXPECT_FALSE(GraphUtils::SearchBFS(graph, 0, 4));
  // The set is shared by all searches and holds what the latest one visited, so this must come
  // right after the search for node 4, which no edge leads to.
  EXPECT_EQ(GraphUtils::m_visited, (std::unordered_set{0, 1, 2, 3}));
}

TEST(Searches, DijkstraReplacesADearerEdge) {
  const auto graph = Make<Directed>(4, {{0, 1, 1}, {1, 2, 1}, {0, 2, 5}});
  Dijkstra<NavGraphNode, NavGraphEdge> dijkstra(graph);
  // The direct edge to 2 costs 5 and is found first; the way by 1 costs 1 + 1 = 2 and replaces it.
  EXPECT_TRUE(dijkstra.DijkstraSearch(0, 2));
  EXPECT_THROW(dijkstra.DijkstraSearch(4), std::out_of_range);
  // The refused search before this has left the costs alone. Node 3 was not reached and reads 0,
  // just like the source, so a cost means something only if the search returned true.
  EXPECT_EQ(dijkstra.CostToThisNode(), (std::vector<float>{0, 1, 2, 0}));
  EXPECT_THROW(Nav::AStar(Directed(), 0, 0), std::length_error);
}

TEST(Searches, TheCostTablesDiagonalIsTheWayOutAndBack) {
  // Out and back over the edge is 3 + 3 = 6.
  EXPECT_EQ(CostTable::GetCostTabel(Make<Undirected>(2, {{0, 1, 3}})), (Table{{6, 3}, {3, 6}}));
  // There is no way back here, and 0 stands for that on the diagonal as well as from 1 to 0.
  EXPECT_EQ(CostTable::GetCostTabel(Make<Directed>(2, {{0, 1, 3}})), (Table{{0, 3}, {0, 0}}));
  // A loop is a way out and back by itself, so its cost of 9 is the diagonal.
  EXPECT_EQ(CostTable::GetCostTabel(Make<Directed>(2, {{0, 0, 9}, {0, 1, 3}})), (Table{{9, 3}, {0, 0}}));
  EXPECT_EQ(CostTable::GetCostTabel(Directed()), Table{});
}

TEST(Searches, Heuristics) {
  auto graph = Make<Undirected>(1, {});
  graph.AddNode(std::make_shared<NavGraphNode>(Vec3(3, 4, 12)));
  // Height is left out here, 3 + 4 = 7, but counts in the straight line: the root of 9 + 16 + 144
  // is 13.
  EXPECT_EQ(Nav::manhattan(graph, 0, 1), 7);
  EXPECT_EQ(Nav::euclid(graph, 0, 1), 13);
  EXPECT_TRUE(GraphUtils::PrimTree(Path<NavGraphNode>{graph.GetNode(0)}).empty());
}

TEST(Searches, PassOverNodesThatAreNotPresent) {
  auto graph = Make<Directed>(3, {});
  // The node is removed before its edges are added, as removal would take them along. The edges
  // then lead to and from an absent node.
  graph.RemoveNode(1);
  graph.AddEdge(std::make_shared<NavGraphEdge>(0, 1));
  graph.AddEdge(std::make_shared<NavGraphEdge>(1, 2));
  Dijkstra<NavGraphNode, NavGraphEdge> dijkstra(graph);
  // By way of the absent node, to it, from it, and from it to itself: the last must fail too,
  // though source and target are equal.
  for (const auto& [source, target] : {std::pair{0, 2}, {0, 1}, {1, 2}, {1, 1}}) {
    EXPECT_FALSE(GraphUtils::SearchBFS(graph, source, target));
    EXPECT_FALSE(GraphUtils::SearchDFS(graph, source, target));
    EXPECT_FALSE(Nav::AStar(graph, source, target));
    EXPECT_FALSE(dijkstra.DijkstraSearch(source, target));
  }
}

// Tries every path that visits no node twice.
float BruteForce(const Graph& graph, int from, int target, unsigned visited = 0) {
  if (from == target) return 0;
  visited |= 1u << from;
  float best = INFINITY;
  for (int next = 0; next < graph.NodesCount(); ++next) {
    const auto edge = graph.GetEdge(from, next);
    if (edge && !(visited >> next & 1)) best = std::min(best, edge->Cost + BruteForce(graph, next, target, visited));
  }
  return best;
}

// Infinite unless the path leads along edges from the source to the target.
float CostOf(const Graph& graph, const std::optional<Path<NavGraphNode>>& path, int source, int target) {
  if (!path || path->front()->Index != target || path->back()->Index != source) return INFINITY;
  float cost = 0;
  for (std::size_t i = 1; i < path->size(); ++i) {
    // The path runs backwards, so each edge leads from entry i to entry i - 1: for {3, 1, 0} these
    // are 1 to 3 and 0 to 1. A step without an edge makes the whole cost infinite.
    const auto edge = graph.GetEdge((*path)[i]->Index, (*path)[i - 1]->Index);
    cost += edge ? edge->Cost : INFINITY;
  }
  return cost;
}

// Costs start from the rounded-up distance because A* finds a cheapest path only if its estimate
// never exceeds what is left to pay. Loops and repeated pairs can occur.
void FillAtRandom(Graph& graph, int nodes) {
  for (int i = 0; i < nodes; ++i) {
    graph.AddNode(std::make_shared<NavGraphNode>(Vec3(random::Range(0, 20), random::Range(0, 20), 0)));
  }
  for (int edges = random::Range(0, 3 * nodes); edges > 0; --edges) {
    const int from = random::Range(0, nodes);
    const int to = random::Range(0, nodes);
    // Whole costs add up exactly, and none is below the straight line.
    const float cost = std::ceil(Nav::euclid(graph, from, to)) + random::Range(0, 30);
    graph.AddEdge(std::make_shared<NavGraphEdge>(from, to, cost));
  }
}

TEST(Searches, AgreeWithBruteForceOnRandomGraphs) {
  constexpr int kNodes = 8;
  for (int seed = 0; seed < 100; ++seed) {
    random::Seed(seed);
    Undirected undirected;
    Directed directed;
    Graph& graph = seed % 2 ? static_cast<Graph&>(directed) : undirected;
    FillAtRandom(graph, kNodes);
    // One object serves all pairs, so costs left over from an earlier search would show up as a
    // mismatch.
    Dijkstra<NavGraphNode, NavGraphEdge> dijkstra(graph);

    for (int pair = 0; pair < kNodes * kNodes; ++pair) {
      // The pair number holds both ends: 19 is from 19 / 8 = 2 to 19 % 8 = 3.
      const int from = pair / kNodes;
      const int to = pair % kNodes;
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", from " << from << " to " << to);
      const float best = BruteForce(graph, from, to);
      // The cost is read only after a successful search, since an unreached node reads 0 and not
      // infinity.
      ASSERT_EQ(dijkstra.DijkstraSearch(from, to) ? dijkstra.CostToThisNode()[to] : INFINITY, best);
      ASSERT_EQ(CostOf(graph, Nav::AStar(graph, from, to), from, to), best);
      ASSERT_EQ(std::isinf(CostOf(graph, GraphUtils::SearchBFS(graph, from, to), from, to)), std::isinf(best));
      ASSERT_EQ(std::isinf(CostOf(graph, GraphUtils::SearchDFS(graph, from, to), from, to)), std::isinf(best));
    }
  }
}

}  // namespace
}  // namespace dravok::tavik::common::graph

/*
 * Checks how two graph containers number nodes, pair edges and behave after removals. One can be
 * directed or undirected and the other is directed and also keeps lists of incoming edges; both
 * are filled through their common interface. Nodes and edges are shared objects, so some checks
 * compare identity and not just content. Results are mostly read by walking live ranges, which
 * follow later changes but refuse to go on if the graph changes during the walk.
 */
#include <gmock/gmock.h>

#include "graph/model/digraph_graph.h"
#include "graph/model/sparse_graph.h"
#include "support/engine_test.h"

namespace dravok::tavik::common::graph {
namespace {

using testing::ThrowsMessage;
using Ends = std::vector<std::pair<int, int>>;

// An index of -1 leaves the numbering to the graph.
auto NewNode(int index = -1) { return std::make_shared<GraphNode>(index); }
auto NewEdge(int from, int to, float cost = 1) { return std::make_shared<NavGraphEdge>(from, to, cost); }

void Fill(IGraph<GraphNode, NavGraphEdge>& graph, int nodes, const Ends& edges) {
  for (int i = 0; i < nodes; ++i) graph.AddNode(NewNode());
  for (const auto& [from, to] : edges) graph.AddEdge(NewEdge(from, to));
}

Ends EndsOf(const LiveRange<NavGraphEdge>& edges) {
  Ends ends;
  for (const auto& edge : edges) ends.emplace_back(edge->From, edge->To);
  return ends;
}

std::vector<int> IndicesOf(const LiveRange<GraphNode>& nodes) {
  std::vector<int> indices;
  for (const auto& node : nodes) indices.push_back(node->Index);
  return indices;
}

class GraphModel : public EngineTest {
 protected:
  SparseGraph<GraphNode, NavGraphEdge> sparse_;
  DigraphGraph<GraphNode, NavGraphEdge> digraph_;
};

TEST_F(GraphModel, NumbersNodesAndGivesTheNextFreeIndex) {
  const auto node = NewNode(7);
  EXPECT_EQ(sparse_.AddNode(NewNode()), 1);
  // The node arrives with index 7 but is renumbered to the next place, 1. AddNode returns the
  // index that comes after it, 2, and not the one it gave.
  EXPECT_EQ(sparse_.AddNode(node), 2);
  EXPECT_EQ(node->Index, 1);
  EXPECT_THAT([&] { sparse_.AddNode(NewNode(0)); },
              ThrowsMessage<std::exception>(testing::StrEq("Attempting to add a node with a duplicate ID")));
  sparse_.Clear();
  // Clearing restarts the numbering, whatever index the node still carries from before.
  EXPECT_EQ(sparse_.AddNode(node), 1);
  EXPECT_EQ(node->Index, 0);
}

TEST_F(GraphModel, AnUndirectedEdgeRunsBothWaysOnce) {
  Fill(sparse_, 2, {});
  const auto edge = NewEdge(0, 1, 2);
  sparse_.AddEdge(edge);
  // The way back from 1 to 0 was made together with the first edge, so this one is not added and
  // the cost stays 2, not 5.
  sparse_.AddEdge(NewEdge(1, 0, 5));
  // An end of -1 makes the edge be ignored in silence, unlike the ends 2 and -2 below, which
  // throw.
  sparse_.AddEdge(NewEdge(-1, 0));
  for (const int bad : {2, -2}) EXPECT_THROW(sparse_.AddEdge(NewEdge(0, bad)), std::out_of_range);
  EXPECT_EQ(sparse_.EdgesCount(), 2);
  // The forward edge is the very object passed in. The way back is a separate one with the same
  // cost, and both are counted.
  EXPECT_EQ(sparse_.GetEdge(0, 1), edge);
  EXPECT_EQ(sparse_.GetEdge(1, 0)->Cost, 2);
  sparse_.RemoveEdge(1, 0);
  EXPECT_EQ(sparse_.EdgesCount(), 0);
}

TEST_F(GraphModel, AnUndirectedLoopIsItsOwnWayBackWhileItsNodeIsPresent) {
  Fill(sparse_, 2, {{0, 0}, {0, 0}});
  sparse_.RemoveNode(1);
  // With node 1 removed, the loop is stored twice, once as itself and once as its way back. On the
  // present node 0 the way back is found to exist already, so {0, 0} appears once.
  sparse_.AddEdge(NewEdge(1, 1));
  EXPECT_EQ(EndsOf(sparse_.Edges()), (Ends{{0, 0}, {1, 1}, {1, 1}}));
}

TEST_F(GraphModel, AnEdgeThatCannotBeClonedLeavesNoHalfConnection) {
  // Road brings no clone of its own, so the copy made for the way back is not a Road and the cast
  // fails. The forward edge must not remain alone after that.
  struct Road : GraphEdge {
    using GraphEdge::GraphEdge;
  };
  SparseGraph<GraphNode, Road> roads;
  for (int i = 0; i < 2; ++i) roads.AddNode(NewNode());
  EXPECT_THROW(roads.AddEdge(std::make_shared<Road>(0, 1)), std::bad_cast);
  EXPECT_EQ(roads.EdgesCount(), 0);
}

TEST_F(GraphModel, ARemovedNodeLosesItsEdgesAndKeepsItsPosition) {
  for (const bool directed : {false, true}) {
    sparse_.Clear();
    sparse_.SetIsDigraph(directed);
    Fill(sparse_, 3, {{0, 1}, {1, 1}, {1, 2}, {0, 2}});
    sparse_.RemoveNode(1);
    // The loop on 1 goes as well, and 0-2 is the sole edge left, listed in both directions if the
    // graph is undirected.
    EXPECT_EQ(EndsOf(sparse_.Edges()), (directed ? Ends{{0, 2}} : Ends{{0, 2}, {2, 0}}));
    EXPECT_EQ(IndicesOf(sparse_.Nodes()), (std::vector{0, 2}));
    EXPECT_FALSE(sparse_.GetEdgesByNode(1));
    EXPECT_THROW(sparse_.GetNode(1), std::out_of_range);
    // A removed place can be filled again by naming its index. The next free index stays 3, since
    // indices are not moved up.
    EXPECT_EQ(sparse_.AddNode(NewNode(1)), 3);
    EXPECT_TRUE(sparse_.IsNodePresent(1));
  }
  // The graph is still directed from the last round. Index 3 is one past the end, which a directed
  // graph lets pass and an undirected one refuses.
  EXPECT_NO_THROW(sparse_.RemoveNode(3));
  sparse_.SetIsDigraph(false);
  EXPECT_THROW(sparse_.RemoveNode(3), std::out_of_range);
}

TEST_F(GraphModel, ADigraphGrowsWithEmptySlots) {
  // Places 0 to 4 are made empty to reach index 5, so reading one gives null and the next free
  // index is 6.
  digraph_.AddNodeWithIndex(5, NewNode());
  digraph_.AddNodeWithIndex(-1, NewNode());
  EXPECT_THROW(digraph_.AddNodeWithIndex(5, NewNode()), std::invalid_argument);
  EXPECT_EQ(digraph_.NextFreeNodeIndex(), 6);
  EXPECT_EQ(IndicesOf(digraph_.Nodes()), std::vector{5});
  EXPECT_EQ(digraph_.GetNode(2), nullptr);
  EXPECT_TRUE(Logged("invalid index"));

  // An edge to an empty place is accepted and counted until CullInvalidEdges drops it.
  digraph_.AddEdge(NewEdge(5, 2));
  EXPECT_EQ(digraph_.EdgesCount(), 1);
  digraph_.CullInvalidEdges();
  EXPECT_EQ(digraph_.EdgesCount(), 0);
}

TEST_F(GraphModel, ADigraphKeepsItsIncomingListsInStep) {
  Fill(digraph_, 4, {{0, 1}, {0, 1}, {2, 1}, {3, 1}});
  // Taken before the removals on purpose: the range is live and must show them afterwards.
  const auto incoming = digraph_.GetToEdgesByNode(1).value();
  EXPECT_EQ(*incoming.begin(), digraph_.GetEdge(0, 1));
  // The edge was given twice, yet after one removal nothing from 0 to 1 is left in either list.
  digraph_.RemoveEdge(0, 1);
  digraph_.RemoveNode(3);
  EXPECT_EQ(EndsOf(incoming), (Ends{{2, 1}}));
  EXPECT_EQ(EndsOf(digraph_.Edges()), (Ends{{2, 1}}));
}

TEST_F(GraphModel, AChangeEndsAWalk) {
  Fill(sparse_, 3, {{0, 1}, {0, 2}});
  EXPECT_THROW(for (const auto& edge : sparse_.Edges()) sparse_.RemoveEdge(edge->From, edge->To), std::logic_error);
  // Adding 9 keeps clear of the indices in use, so the error cannot come from a duplicate.
  EXPECT_THROW(for (const auto& node : sparse_.Nodes()) sparse_.AddNode(NewNode(node->Index + 9)), std::logic_error);
}

}  // namespace
}  // namespace dravok::tavik::common::graph

/*
 * Keeps the nodes and their outgoing edges in two vectors that share one index, so a node's
 * position is its identity. Removing a node only marks it, and culling is what drops the edges
 * left dangling. The derived graphs build their own edge changes from the protected steps here.
 * Those steps raise a revision, by which the ranges handed out notice a change during a walk.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "graph/model/graph.h"

namespace dravok::tavik::common::graph {

// What both kinds of graph share: a list of nodes, and for each position the list of edges that leave it.
template <INode N, IEdge E>
class AdjacencyGraph : public IGraph<N, E> {
 public:
  // An edge may be stored and still not be found, as long as either end is absent.
  std::shared_ptr<E> GetEdge(int from, int to) const final {
    if (!IsNodePresent(from) || !IsNodePresent(to)) return nullptr;
    const auto found = std::ranges::find(m_edges[from], to, &E::To);
    return found == m_edges[from].end() ? nullptr : *found;
  }

  int AddNode(std::shared_ptr<N> node) final {
    const int index = Require(node).Index;
    // With 3 positions, a node whose index is 1 goes to 1, while one with -1 or 7 goes to 3, and
    // the result is then 4.
    Place(IsPosition(index) ? index : NextFreeNodeIndex(), std::move(node));
    return NextFreeNodeIndex();
  }

  int NodesCount() const final { return static_cast<int>(m_nodes.size()); }
  int AllNodeCount() const { return NodesCount(); }
  int NextFreeNodeIndex() const { return NodesCount(); }

  int EdgesCount() const final {
    std::size_t count = 0;
    for (const EdgeList& list : m_edges) count += list.size();
    return static_cast<int>(count);
  }

  LiveRange<N> Nodes() const final {
    return {[this] { return std::span(&m_nodes, 1); }, revision_};
  }
  LiveRange<E> Edges() const final {
    return {[this] { return std::span(m_edges); }, revision_};
  }
  std::optional<LiveRange<E>> GetEdgesByNode(int nodeIndex) const final { return ListOf(m_edges, nodeIndex); }

  bool IsEmpty() const final { return m_nodes.empty(); }
  bool IsNodePresent(int nodeIndex) const final {
    return IsPosition(nodeIndex) && m_nodes[nodeIndex] && m_nodes[nodeIndex]->Index != GraphNode::INVALID_NODE_INDEX;
  }
  bool IsEdgePresent(int from, int to) const final { return GetEdge(from, to) != nullptr; }
  void Clear() final { Resize(0); }

  // Drops every edge with an end that is not present.
  virtual void CullInvalidEdges() { Cull(m_edges); }

 protected:
  using EdgeList = std::vector<std::shared_ptr<E>>;

  template <class T>
  static T& Require(const std::shared_ptr<T>& element) {
    if (!element) throw std::invalid_argument("a graph cannot hold a null node or edge");
    return *element;
  }

  bool IsPosition(int index) const { return index >= 0 && index < NodesCount(); }

  // Both lists must stay equally long, because positions are checked against the nodes alone. An
  // override has to do the same for lists of its own.
  virtual void Resize(std::size_t positions) {
    m_nodes.resize(positions);
    m_edges.resize(positions);
    Changed();
  }

  void Place(int index, std::shared_ptr<N> node) {
    if (IsNodePresent(index)) throw std::invalid_argument("Attempting to add a node with a duplicate ID");
    // Placing at 5 in a graph of 2 positions makes 6, with null slots at 2 to 4.
    if (!IsPosition(index)) Resize(static_cast<std::size_t>(index) + 1);
    node->Index = index;
    m_nodes[index] = std::move(node);
    Changed();
  }

  void MarkRemoved(int nodeIndex) {
    if (!IsNodePresent(nodeIndex)) return;
    m_nodes[nodeIndex]->Index = GraphNode::INVALID_NODE_INDEX;
    Changed();
  }

  // False for an edge that is to be ignored.
  bool CheckEnds(const E& edge) const {
    // With 3 positions, the ends -1 and 2 give false, while -2 and 1, 0 and 3, or -1 and 3 throw.
    const auto [low, high] = std::minmax(edge.From, edge.To);
    if (low < GraphNode::INVALID_NODE_INDEX || high >= NodesCount()) throw std::out_of_range("AddEdge invalid index");
    return low != GraphNode::INVALID_NODE_INDEX;
  }

  void Append(EdgeList& list, std::shared_ptr<E> edge) {
    list.push_back(std::move(edge));
    Changed();
  }

  // `end` names the member to match: `To` in a list of outgoing edges, `From` in one of incoming
  // edges.
  void EraseFirst(EdgeList& list, int E::*end, int index) {
    const auto found = std::ranges::find(list, index, end);
    if (found == list.end()) return;
    list.erase(found);
    Changed();
  }

  void Cull(std::vector<EdgeList>& lists) {
    const auto dangles = [this](const auto& edge) { return !IsNodePresent(edge->From) || !IsNodePresent(edge->To); };
    for (EdgeList& list : lists) {
      if (std::erase_if(list, dangles) > 0) Changed();
    }
  }

  std::optional<LiveRange<E>> ListOf(const std::vector<EdgeList>& lists, int nodeIndex) const {
    if (!IsNodePresent(nodeIndex)) return std::nullopt;
    // The list is looked up anew for each walk, so `lists` must be a member of the graph, not a
    // local. After `Clear`, starting a walk throws std::out_of_range.
    return LiveRange<E>([&lists, nodeIndex] { return std::span(&lists.at(nodeIndex), 1); }, revision_);
  }

  // Ends the walks that are under way.
  void Changed() { ++revision_; }

  std::vector<std::shared_ptr<N>> m_nodes;
  std::vector<EdgeList> m_edges;

 private:
  std::uint64_t revision_ = 0;
};

}  // namespace dravok::tavik::common::graph

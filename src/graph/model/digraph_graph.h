#pragma once

#include "engine/core/log.h"
#include "graph/model/adjacency_graph.h"

namespace dravok::tavik::common::graph {

// A directed graph that also knows the edges into each node, and that can place a node at any index.
template <INode N, IEdge E>
class DigraphGraph : public AdjacencyGraph<N, E> {
 public:
  // Logs and gives null for a node that is not present.
  std::shared_ptr<N> GetNode(int index) const final {
    if (this->IsNodePresent(index)) return this->m_nodes[index];
    LogInfo("invalid index");
    return nullptr;
  }

  void AddEdge(std::shared_ptr<E> edge) final {
    if (!this->CheckEnds(this->Require(edge)) || this->IsEdgePresent(edge->From, edge->To)) return;
    this->Append(this->m_edges[edge->From], edge);
    this->Append(m_edgesTo[edge->To], edge);
  }

  void RemoveEdge(int from, int to) final {
    if (!this->IsPosition(from) || !this->IsPosition(to)) return;
    this->EraseFirst(m_edgesTo[to], &E::From, from);
    this->EraseFirst(this->m_edges[from], &E::To, to);
  }

  // Grows the graph with empty slots as needed. Ignores a negative index, and throws if a node is present there.
  void AddNodeWithIndex(int index, std::shared_ptr<N> node) {
    this->Require(node);
    if (index >= 0) this->Place(index, std::move(node));
  }

  void RemoveNode(int nodeIndex) final {
    this->MarkRemoved(nodeIndex);
    CullInvalidEdges();
  }

  // The edges that reach a node; nothing when it is not present.
  std::optional<LiveRange<E>> GetToEdgesByNode(int nodeIndex) const { return this->ListOf(m_edgesTo, nodeIndex); }

  bool IsDigraph() const final { return true; }

  void CullInvalidEdges() final {
    AdjacencyGraph<N, E>::CullInvalidEdges();
    this->Cull(m_edgesTo);
  }

 protected:
  void Resize(std::size_t positions) final {
    AdjacencyGraph<N, E>::Resize(positions);
    m_edgesTo.resize(positions);
  }

  std::vector<typename AdjacencyGraph<N, E>::EdgeList> m_edgesTo;
};

}  // namespace dravok::tavik::common::graph

#pragma once

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "graph/model/adjacency_graph.h"

namespace dravok::tavik::common::graph {

// A graph that is undirected unless it is told otherwise. An undirected connection is stored as two edges.
template <INode N, IEdge E>
class SparseGraph : public AdjacencyGraph<N, E> {
 public:
  // Throws std::out_of_range for a node that is not present.
  std::shared_ptr<N> GetNode(int index) const final {
    if (!this->IsNodePresent(index)) throw std::out_of_range("invalid index");
    return this->m_nodes[index];
  }

  void AddEdge(std::shared_ptr<E> edge) final {
    if (!this->CheckEnds(this->Require(edge))) return;
    const int from = edge->From;
    const int to = edge->To;
    // Made first, so that a failure leaves no half of a connection. A loop on a present node is its own way back once
    // it is stored; on a removed node no edge is ever found, so it gets its copy as any other edge does.
    const bool own_way_back = from == to && this->IsNodePresent(from);
    const auto back = !is_digraph_ && !own_way_back && !this->IsEdgePresent(to, from) ? Reversed(*edge) : nullptr;
    if (!this->IsEdgePresent(from, to)) this->Append(this->m_edges[from], std::move(edge));
    if (back) this->Append(this->m_edges[to], back);
  }

  void RemoveEdge(int from, int to) final {
    if (!this->IsPosition(from) || !this->IsPosition(to)) return;
    if (!is_digraph_) this->EraseFirst(this->m_edges[to], &E::To, from);
    this->EraseFirst(this->m_edges[from], &E::To, to);
  }

  // While the graph is undirected, throws std::out_of_range for an index that is no position.
  void RemoveNode(int nodeIndex) final {
    if (!is_digraph_ && !this->IsPosition(nodeIndex)) throw std::out_of_range("RemoveNode invalid index");
    this->MarkRemoved(nodeIndex);
    if (is_digraph_) return this->CullInvalidEdges();

    for (const auto& edge : std::exchange(this->m_edges[nodeIndex], {})) {
      std::erase_if(this->m_edges.at(edge->To), [nodeIndex](const auto& back) { return back->To == nodeIndex; });
      this->Changed();
    }
  }

  bool IsDigraph() const final { return is_digraph_; }
  // Governs later changes only: the edges that are stored stay as they are.
  void SetIsDigraph(bool is_digraph) { is_digraph_ = is_digraph; }

 private:
  static std::shared_ptr<E> Reversed(const E& edge) {
    const auto back = std::dynamic_pointer_cast<E>(edge.Clone());
    if (!back) throw std::bad_cast();
    back->From = edge.To;
    back->To = edge.From;
    return back;
  }

  bool is_digraph_ = false;
};

}  // namespace dravok::tavik::common::graph

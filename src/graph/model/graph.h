#pragma once

#include <memory>
#include <optional>

#include "graph/model/elements.h"
#include "graph/model/live_range.h"

namespace dravok::tavik::common::graph {

// A graph as the searches see it. It shares its nodes and edges with the caller, and writes a node's `Index` when it
// adds or removes the node. A removed node keeps its position, so no index is handed out twice before `Clear`.
template <INode N, IEdge E>
class IGraph {
 public:
  virtual ~IGraph() = default;

  // Each kind of graph has its own answer for a node that is not present.
  virtual std::shared_ptr<N> GetNode(int index) const = 0;
  // Null when there is none.
  virtual std::shared_ptr<E> GetEdge(int from, int to) const = 0;

  // Ignores an edge that is there already or has an end of -1, and throws for any other end that is no position. The
  // ends need not be present.
  virtual void AddEdge(std::shared_ptr<E> edge) = 0;
  virtual void RemoveEdge(int from, int to) = 0;

  // Fills the free position that the node's index names, or else appends the node; throws if a node is present there.
  // Beware: the result is the next free index, not the node's own. Read that from the node.
  virtual int AddNode(std::shared_ptr<N> node) = 0;
  virtual void RemoveNode(int nodeIndex) = 0;

  // Removed nodes and empty slots count too.
  virtual int NodesCount() const = 0;
  // An undirected connection counts twice.
  virtual int EdgesCount() const = 0;
  virtual LiveRange<N> Nodes() const = 0;
  virtual LiveRange<E> Edges() const = 0;
  // The edges that leave a node; nothing when it is not present.
  virtual std::optional<LiveRange<E>> GetEdgesByNode(int nodeIndex) const = 0;

  virtual bool IsDigraph() const = 0;
  // False even when every node has been removed.
  virtual bool IsEmpty() const = 0;
  virtual bool IsNodePresent(int nodeIndex) const = 0;
  virtual bool IsEdgePresent(int from, int to) const = 0;
  virtual void Clear() = 0;
};

}  // namespace dravok::tavik::common::graph

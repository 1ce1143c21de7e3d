#pragma once

#include <any>
#include <concepts>
#include <memory>

#include "engine/core/math.h"

// The nodes and edges that graphs are made of.
namespace dravok::tavik::common::graph {

template <class N>
concept INode = requires(N node) {
  { node.Index } -> std::same_as<int&>;
  node.Clone();
};

template <class E>
concept IEdge = requires(E edge) {
  { edge.From } -> std::same_as<int&>;
  { edge.To } -> std::same_as<int&>;
  { edge.Cost } -> std::same_as<float&>;
  edge.Clone();
};

// A node, known by its position in its graph's node list.
class GraphNode {
 public:
  // The index of a node that is not, or no longer, in a graph.
  static constexpr int INVALID_NODE_INDEX = -1;

  explicit GraphNode(int index = INVALID_NODE_INDEX) : Index(index) {}
  virtual ~GraphNode() = default;

  // Always a plain GraphNode, whatever this one is.
  std::shared_ptr<GraphNode> Clone() const { return std::make_shared<GraphNode>(Index); }

  int Index;
};

// A way from one node to another, at a cost.
class GraphEdge {
 public:
  GraphEdge() = default;
  explicit GraphEdge(float cost) : Cost(cost) {}
  GraphEdge(int from, int to, float cost = 1) : From(from), To(to), Cost(cost) {}
  virtual ~GraphEdge() = default;

  // An edge type must override this to serve in an undirected graph, which clones each edge for the way back.
  virtual std::shared_ptr<GraphEdge> Clone() const { return std::make_shared<GraphEdge>(From, To, Cost); }

  int From = GraphNode::INVALID_NODE_INDEX;
  int To = GraphNode::INVALID_NODE_INDEX;
  float Cost = 1;
};

// A node with a place in space.
class NavGraphNode : public GraphNode {
 public:
  explicit NavGraphNode(Vec3 position) : position_(position) {}

  Vec3 Position() const { return position_; }

  // For the caller's own use.
  std::any ExtraInfo;

 protected:
  void SetPosition(Vec3 position) { position_ = position; }

 private:
  Vec3 position_;
};

// An edge between nodes that have places.
class NavGraphEdge : public GraphEdge {
 public:
  NavGraphEdge(int from, int to, float cost = 1) : GraphEdge(from, to, cost) {}

  std::shared_ptr<GraphEdge> Clone() const override { return std::make_shared<NavGraphEdge>(From, To, Cost); }
};

}  // namespace dravok::tavik::common::graph

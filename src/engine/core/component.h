#pragma once

#include <cstdint>

#include "engine/core/action.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"

namespace dravok {

// A piece of behaviour or look on a node, which owns it. The engine calls the steps below; an exception ends only the
// step that threw.
class Component : public Object {
 public:
  ~Component() override;

  Node& node() const { return *node_; }
  Node* HostNode() const final { return node_; }

  // Runs `sequence` to its first wait at once. It ends when this component's node is hidden or destroyed; on a node
  // that is already hidden it logs an error and does not run.
  RunningSequence StartSequence(Sequence sequence);
  void StopSequences();

 protected:
  // Once, when the node is first active, after its builder has wired it.
  virtual void Created() {}
  // Once, before the component's first frame.
  virtual void Started() {}
  // Each time the node becomes active, or stops being so, in the hierarchy.
  virtual void Shown() {}
  virtual void Hidden() {}
  // Before the component goes, if it was ever created.
  virtual void Destroyed() {}
  // The application goes to the background (true) or comes back (false).
  virtual void Paused(bool /*paused*/) {}

 private:
  friend class Node;
  friend class Lifecycle;

  // Every frame while the node is active. A component that does not override it leaves the frame loop.
  virtual void Tick() { ticks_ = false; }

  Node* node_ = nullptr;
  bool created_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool ticks_ = true;
  // Where the frame loop keeps it, once it ticks.
  std::uint32_t tick_slot_ = 0;
};

// A setting of a component that the walk of `CollectVisible` reads, such as whether a graphic catches the pointer. It
// is read and set like a bool; a new value tells the component's node that it changed.
class NodeFlag {
 public:
  NodeFlag(Component& owner, bool value) : owner_(owner), value_(value) {}
  NodeFlag(const NodeFlag&) = delete;
  NodeFlag& operator=(bool value);
  NodeFlag& operator=(const NodeFlag& other) { return *this = static_cast<bool>(other); }
  operator bool() const { return value_; }

 private:
  Component& owner_;
  bool value_;
};

}  // namespace dravok

#pragma once

#include <vector>

#include "graph/queues/bounded_heap.h"

namespace dravok::tavik::queue {

// A queue of keys, which are indices into the caller's array of priorities. The key with the lowest priority comes
// first, and NaN is lower than every number. The array is read in place, so it must outlive the queue.
class IndexedPriorityQueue : public BoundedHeap<int> {
 public:
  explicit IndexedPriorityQueue(const std::vector<float>& priorityArray);
  explicit IndexedPriorityQueue(std::vector<float>&&) = delete;

  // Throws when the queue is full, and for a key that is out of range or already queued.
  void Insert(int key);
  // Call it after lowering a key's priority; it cannot follow a rise. Throws for a key that is not queued.
  void ChangePriority(int key);

 protected:
  bool InOrder(const int& first, const int& second) const override;
  void Swap(int x, int y) override;

 private:
  bool IsQueued(int key) const;

  const std::vector<float>& m_priorityArray;
  // Each queued key's position in the heap.
  std::vector<int> m_invHeap;
};

}  // namespace dravok::tavik::queue

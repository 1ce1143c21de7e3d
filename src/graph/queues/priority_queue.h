#pragma once

#include <compare>

#include "graph/queues/bounded_heap.h"

namespace dravok::tavik::queue {

// A queue of fixed capacity that gives its smallest item first.
template <std::three_way_comparable T>
class PriorityQueue : public BoundedHeap<T> {
 public:
  explicit PriorityQueue(int maxSize) : BoundedHeap<T>(maxSize) {}

  // Throws std::length_error when the queue is full.
  void Insert(T item) {
    this->RequireRoom();
    this->m_heap[++this->m_count] = std::move(item);
    this->ReorderUpwards(this->m_count);
  }

 protected:
  bool InOrder(const T& first, const T& second) const override { return std::is_lteq(first <=> second); }
};

}  // namespace dravok::tavik::queue

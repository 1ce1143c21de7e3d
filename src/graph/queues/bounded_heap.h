#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dravok::tavik::queue {

// What both priority queues are: a binary min-heap of fixed capacity, whose root is at position 1. Equal items do not
// come out in the order in which they went in.
template <class T>
class BoundedHeap {
 public:
  virtual ~BoundedHeap() = default;

  int Count() const { return m_count; }
  int MaxSize() const { return m_maxSize; }
  bool IsEmtpy() const { return m_count <= 0; }

  // Both throw std::out_of_range when the queue is empty.
  const T& Peek() const {
    RequireItem();
    return m_heap[1];
  }
  T Pop() {
    RequireItem();
    Swap(1, m_count);
    ReorderDownwards(1, m_count - 1);
    return std::move(m_heap[m_count--]);
  }

 protected:
  explicit BoundedHeap(int maxSize) : m_maxSize(maxSize) {
    if (maxSize < 0) throw std::invalid_argument("a queue's capacity cannot be negative");
    m_heap.resize(static_cast<std::size_t>(maxSize) + 1);
  }

  // Whether `first` may stand above `second`.
  virtual bool InOrder(const T& first, const T& second) const = 0;
  virtual void Swap(int x, int y) { std::swap(m_heap[x], m_heap[y]); }

  void RequireRoom() const {
    if (m_count >= m_maxSize) throw std::length_error("Queue is full!!");
  }

  void ReorderUpwards(int node) {
    for (; node > 1 && !InOrder(m_heap[node / 2], m_heap[node]); node /= 2) Swap(node / 2, node);
  }

  void ReorderDownwards(int node, int heapSize) {
    while (node <= heapSize / 2) {
      int child = 2 * node;
      if (child < heapSize && !InOrder(m_heap[child], m_heap[child + 1])) ++child;
      if (InOrder(m_heap[node], m_heap[child])) return;
      Swap(node, child);
      node = child;
    }
  }

  std::vector<T> m_heap;
  int m_count = 0;
  int m_maxSize;

 private:
  void RequireItem() const {
    if (IsEmtpy()) throw std::out_of_range("the queue is empty");
  }
};

}  // namespace dravok::tavik::queue

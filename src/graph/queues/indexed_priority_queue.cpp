/*
 * Orders keys by priorities that the caller keeps and changes, with a table from key to heap
 * position, so that a key whose priority has changed is found without a search.
 */
#include "graph/queues/indexed_priority_queue.h"

#include <fmt/format.h>

#include <cmath>

namespace dravok::tavik::queue {

IndexedPriorityQueue::IndexedPriorityQueue(const std::vector<float>& priorityArray)
    : BoundedHeap(static_cast<int>(priorityArray.size())), m_priorityArray(priorityArray), m_invHeap(m_heap.size()) {}

void IndexedPriorityQueue::Insert(int key) {
  RequireRoom();
  if (IsQueued(key)) throw std::invalid_argument(fmt::format("key {} is already queued", key));
  m_heap[++m_count] = key;
  // Must come before the reordering, which records positions only for the keys that it swaps.
  m_invHeap[key] = m_count;
  ReorderUpwards(m_count);
}

void IndexedPriorityQueue::ChangePriority(int key) {
  if (!IsQueued(key)) throw std::invalid_argument(fmt::format("key {} is not queued", key));
  ReorderUpwards(m_invHeap[key]);
}

bool IndexedPriorityQueue::InOrder(const int& first, const int& second) const {
  const float priority = m_priorityArray.at(first);
  // A NaN in `second` fails the comparison and so rises. The explicit test keeps a NaN in `first`
  // where it stands.
  return std::isnan(priority) || priority <= m_priorityArray.at(second);
}

void IndexedPriorityQueue::Swap(int x, int y) {
  BoundedHeap::Swap(x, y);
  m_invHeap[m_heap[x]] = x;
  m_invHeap[m_heap[y]] = y;
}

bool IndexedPriorityQueue::IsQueued(int key) const {
  if (key < 0 || key >= m_maxSize) throw std::out_of_range(fmt::format("key {} has no priority", key));
  // A key that has left keeps its last position, where another may stand by now.
  const int position = m_invHeap[key];
  return position >= 1 && position <= m_count && m_heap[position] == key;
}

}  // namespace dravok::tavik::queue

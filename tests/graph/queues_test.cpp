/*
 * Checks two bounded heaps that give the smallest item first: one orders the items themselves, the
 * other orders integer keys by priorities that the caller owns. Drain empties either through their
 * common base and returns the order. Refused calls must throw and leave the content as it was.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "graph/queues/indexed_priority_queue.h"
#include "graph/queues/priority_queue.h"

namespace dravok::tavik::queue {
namespace {

// Compares by priority alone, so that jobs with different names can be equal and the name shows
// which one came out.
struct Job {
  int priority = 0;
  char name = ' ';

  auto operator<=>(const Job& other) const { return priority <=> other.priority; }
  bool operator==(const Job& other) const { return priority == other.priority; }
};

std::vector<int> Drain(BoundedHeap<int>& queue) {
  std::vector<int> order;
  while (!queue.IsEmtpy()) order.push_back(queue.Pop());
  return order;
}

TEST(PriorityQueue, GivesTheSmallestFirst) {
  PriorityQueue<int> queue(9);
  for (const int item : {5, 9, 1, 7, 3, 8, 2, 6, 4}) queue.Insert(item);
  EXPECT_EQ(queue.Peek(), 1);
  EXPECT_EQ(Drain(queue), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_THROW(queue.Pop(), std::out_of_range);
  EXPECT_THROW(queue.Peek(), std::out_of_range);
  EXPECT_EQ(queue.Count(), 0);
}

TEST(PriorityQueue, IsBoundedAndDoesNotServeEqualItemsInTurn) {
  PriorityQueue<Job> queue(3);
  for (const char name : {'a', 'b', 'c'}) queue.Insert({1, name});
  EXPECT_THAT([&] { queue.Insert({0, 'd'}); }, testing::ThrowsMessage<std::length_error>("Queue is full!!"));
  // With a gone, the last item c takes the top and, being equal to b, is not moved down. Equal
  // items therefore do not leave in the order of arrival.
  for (const char name : {'a', 'c', 'b'}) EXPECT_EQ(queue.Pop().name, name);
  EXPECT_THROW(PriorityQueue<int>(-1), std::invalid_argument);
}

TEST(IndexedPriorityQueue, FollowsTheCallersPriorities) {
  // Key 0 starts at 5 against 3 and 4. Set to 3.5 it lands between keys 1 and 2; NaN, which is
  // neither less nor greater than anything, puts it first.
  const struct {
    float first_becomes;
    std::vector<int> order;
  } cases[] = {{5, {1, 2, 0}}, {1, {0, 1, 2}}, {3.5f, {1, 0, 2}}, {NAN, {0, 1, 2}}};
  for (const auto& [first_becomes, order] : cases) {
    std::vector<float> priorities{5, 3, 4};
    IndexedPriorityQueue queue(priorities);
    for (const int key : {0, 1, 2}) queue.Insert(key);
    priorities[0] = first_becomes;
    // The queue reads the caller's vector, so the new value must be written before this call,
    // which moves the key to its new place.
    queue.ChangePriority(0);
    EXPECT_EQ(Drain(queue), order) << first_becomes;
  }
}

TEST(IndexedPriorityQueue, RefusesBadKeysAndStaysAsItWas) {
  const std::vector<float> priorities{5, 3, 4};
  IndexedPriorityQueue queue(priorities);
  // Key 1 goes in and out again, so that ChangePriority below meets a key that is in range but no
  // longer queued.
  queue.Insert(1);
  queue.Pop();
  queue.Insert(0);
  EXPECT_THROW(queue.Insert(-1), std::out_of_range);
  EXPECT_THROW(queue.Insert(3), std::out_of_range);
  EXPECT_THROW(queue.Insert(0), std::invalid_argument);
  EXPECT_THROW(queue.ChangePriority(1), std::invalid_argument);
  EXPECT_EQ(Drain(queue), std::vector{0});
}

}  // namespace
}  // namespace dravok::tavik::queue

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "graph/model/elements.h"

namespace dravok::tavik::common::graph {

// Some of a graph's own lists, read in place one after another, without the removed nodes and empty slots. It must not
// outlive the graph. If the graph changes during a walk, the next step throws std::logic_error.
template <class T>
class LiveRange {
 public:
  using Lists = std::span<const std::vector<std::shared_ptr<T>>>;

  class Iterator {
   public:
    using value_type = std::shared_ptr<T>;
    using difference_type = std::ptrdiff_t;

    Iterator(Lists lists, const std::uint64_t& revision) : lists_(lists), revision_(&revision), began_at_(revision) {
      SkipGaps();
    }

    value_type operator*() const {
      RequireUnchanged();
      return lists_.front()[position_];
    }
    Iterator& operator++() {
      RequireUnchanged();
      ++position_;
      SkipGaps();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return lists_.empty(); }

   private:
    static bool IsGap(const value_type& item) {
      if constexpr (INode<T>) return !item || item->Index == GraphNode::INVALID_NODE_INDEX;
      return false;
    }

    void SkipGaps() {
      for (; !lists_.empty(); lists_ = lists_.subspan(1), position_ = 0) {
        for (; position_ < lists_.front().size(); ++position_) {
          if (!IsGap(lists_.front()[position_])) return;
        }
      }
    }

    void RequireUnchanged() const {
      if (*revision_ != began_at_) throw std::logic_error("the graph changed while it was being read");
    }

    Lists lists_;
    std::size_t position_ = 0;
    const std::uint64_t* revision_;
    std::uint64_t began_at_;
  };

  // `lists` is asked at the start of each walk, since lists move when the graph grows.
  LiveRange(std::function<Lists()> lists, const std::uint64_t& revision)
      : lists_(std::move(lists)), revision_(&revision) {}

  Iterator begin() const { return {lists_(), *revision_}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::function<Lists()> lists_;
  const std::uint64_t* revision_;
};

}  // namespace dravok::tavik::common::graph

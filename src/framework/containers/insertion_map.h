#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dravok {

// A map that is walked in the order in which its entries came, so that what is listed, swept or drawn from it follows
// the order in which the player saw things arrive. A removed entry leaves a gap, and the next entry to come takes the
// gap left last rather than the end; an entry that is given a new value keeps its place; emptying the map forgets the
// gaps. A key is found by hashing. An entry removed during a walk is skipped, and the walk goes on.
template <class K, class V>
class InsertionMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using Entry = std::pair<const K, V>;
  using value_type = Entry;
  using size_type = std::size_t;

  template <bool kConst>
  class Walker {
    using Places =
        std::conditional_t<kConst, const std::vector<std::optional<Entry>>, std::vector<std::optional<Entry>>>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<kConst, const Entry&, Entry&>;
    using pointer = std::conditional_t<kConst, const Entry*, Entry*>;

    Walker() = default;
    Walker(Places* places, size_type at) : places_(places), at_(at) { SkipGaps(); }
    // A walk over the map may always be read.
    operator Walker<true>() const  // NOLINT(google-explicit-constructor)
        requires(!kConst) {
      return {places_, at_};
    }

    reference operator*() const { return *(*places_)[at_]; }
    pointer operator->() const { return &**this; }
    Walker& operator++() {
      ++at_;
      SkipGaps();
      return *this;
    }
    Walker operator++(int) {
      Walker before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Walker& other) const { return at_ == other.at_; }

   private:
    friend class InsertionMap;
    void SkipGaps() {
      while (places_ && at_ < places_->size() && !(*places_)[at_]) ++at_;
    }

    Places* places_ = nullptr;
    size_type at_ = 0;
  };

  using iterator = Walker<false>;
  using const_iterator = Walker<true>;

  InsertionMap() = default;
  InsertionMap(const InsertionMap&) = default;
  InsertionMap(InsertionMap&&) noexcept = default;
  InsertionMap& operator=(InsertionMap other) noexcept {
    places_.swap(other.places_);
    where_.swap(other.where_);
    gaps_.swap(other.gaps_);
    return *this;
  }
  ~InsertionMap() = default;

  iterator begin() { return {&places_, 0}; }
  iterator end() { return {&places_, places_.size()}; }
  const_iterator begin() const { return {&places_, 0}; }
  const_iterator end() const { return {&places_, places_.size()}; }

  size_type size() const { return where_.size(); }
  bool empty() const { return where_.empty(); }
  bool contains(const K& key) const { return where_.contains(key); }

  iterator find(const K& key) {
    const auto place = where_.find(key);
    return place == where_.end() ? end() : iterator(&places_, place->second);
  }
  const_iterator find(const K& key) const {
    const auto place = where_.find(key);
    return place == where_.end() ? end() : const_iterator(&places_, place->second);
  }

  V& at(const K& key) {
    const auto place = where_.find(key);
    if (place == where_.end()) throw std::out_of_range("no entry under that key");
    return places_[place->second]->second;
  }
  const V& at(const K& key) const {
    const auto place = where_.find(key);
    if (place == where_.end()) throw std::out_of_range("no entry under that key");
    return places_[place->second]->second;
  }

  // Adds an entry unless the key has one already; the existing entry is left as it is.
  std::pair<iterator, bool> emplace(const K& key, V value) {
    if (const auto found = find(key); found != end()) return {found, false};
    return {Add(key, std::move(value)), true};
  }

  // The value under the key, added empty when the key has none.
  V& operator[](const K& key) {
    if (const auto found = find(key); found != end()) return found->second;
    return Add(key, V{})->second;
  }

  size_type erase(const K& key) {
    const auto place = where_.find(key);
    if (place == where_.end()) return 0;
    places_[place->second].reset();
    gaps_.push_back(place->second);
    where_.erase(place);
    return 1;
  }

  void clear() {
    places_.clear();
    where_.clear();
    gaps_.clear();
  }

 private:
  iterator Add(const K& key, V value) {
    size_type at = places_.size();
    if (gaps_.empty()) {
      places_.emplace_back(std::in_place, key, std::move(value));
    } else {
      at = gaps_.back();
      gaps_.pop_back();
      places_[at].emplace(key, std::move(value));
    }
    where_.emplace(key, at);
    return {&places_, at};
  }

  std::vector<std::optional<Entry>> places_;
  std::unordered_map<K, size_type> where_;
  // The places that removed entries left, the latest last.
  std::vector<size_type> gaps_;
};

}  // namespace dravok

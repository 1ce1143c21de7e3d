#pragma once

#include <vector>

#include "engine/core/action.h"

namespace dravok {

// A list of listeners, each of which ends with its owner. Listeners may change the list while it fires: the change
// holds from the next time.
template <class... Args>
class Signal {
 public:
  void Add(Owner owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old.owner.Alive(); });
    listeners_.push_back({std::move(owner), std::move(listener)});
  }
  void Remove(const Object* owner) {
    std::erase_if(listeners_, [owner](const Listener& listener) { return listener.owner.Is(owner); });
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  void Fire(Args... args) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
      if (listener.call && listener.owner.Alive()) RunGuarded([&] { listener.call(args...); });
    }
  }

 private:
  struct Listener {
    Owner owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace dravok

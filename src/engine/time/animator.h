#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace dravok {

class Animator;

// Something that acts each time an animator enters the state that carries it.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& animator) = 0;
};

// Named states and float parameters. It moves nothing by itself: tweens do that.
class Animator : public Component {
 public:
  template <class T>
  T& AddBehaviour(std::string state) {
    return static_cast<T&>(*behaviours_.emplace(std::move(state), std::make_unique<T>())->second);
  }

  void Play(const std::string& state) {
    for (auto [entry, end] = behaviours_.equal_range(state); entry != end; ++entry) entry->second->OnStateEnter(*this);
  }

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // 0 when it was never set.
  float GetFloat(const std::string& name) const { return floats_.contains(name) ? floats_.at(name) : 0; }

 private:
  std::multimap<std::string, std::unique_ptr<StateBehaviour>> behaviours_;
  std::map<std::string, float> floats_;
};

}  // namespace dravok

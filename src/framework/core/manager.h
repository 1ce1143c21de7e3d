#pragma once

#include "engine/core/component.h"
#include "framework/core/singleton.h"

namespace dravok {

// A singleton that can take part in the game scene's start-up: the host runs the sequence that `Init` returns to its
// end before it goes on to the next manager.
template <class T>
class Manager : public Singleton<T> {
 public:
  virtual void InitializeManager(Handle<Component> /*host*/) {}
  virtual Sequence Init(Handle<Component> /*host*/) { co_await NextFrame{}; }
};

}  // namespace dravok

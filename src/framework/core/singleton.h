#pragma once

#include <memory>

#include "engine/core/handle.h"

namespace dravok {

// Destroys every singleton, so that what follows starts as a new process does.
void ResetSingletons();
void OnSingletonsReset(void (*reset)());

// A plain object of which the process has one, made on first use. `T` is the subclass itself.
template <class T>
class Singleton : public Object {
 public:
  static T* Instance() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      OnSingletonsReset([] { instance_.reset(); });
    }
    return instance_.get();
  }

 private:
  static std::unique_ptr<T> instance_;
};

template <class T>
std::unique_ptr<T> Singleton<T>::instance_;

}  // namespace dravok

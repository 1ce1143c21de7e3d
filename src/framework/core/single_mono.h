#pragma once

#include "engine/core/node.h"

namespace dravok {

// A scene component that is looked up from anywhere. The first one to be created registers and holds the place while
// it lives. An override of `Created` calls this one first.
template <class T>
class SingleMono : public Component {
 public:
  // Empty while none is registered.
  static Handle<T> Instance() { return instance_; }

 protected:
  void Created() override {
    if (!instance_ || instance_->node().Doomed()) instance_ = static_cast<T*>(this);
  }

 private:
  static inline Handle<T> instance_;
};

}  // namespace dravok

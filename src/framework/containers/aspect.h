#pragma once

#include "engine/core/handle.h"

namespace dravok::tavik::common::container {

class IContainer;

// One side of a composed object, which knows the container that it was added to.
class IAspect {
 public:
  virtual ~IAspect() = default;

  virtual Handle<IContainer> Container() const = 0;
  virtual void SetContainer(Handle<IContainer> container) = 0;
};

// The usual base of an aspect.
class Aspect : public IAspect {
 public:
  Handle<IContainer> Container() const override { return container_; }
  void SetContainer(Handle<IContainer> container) override { container_ = container; }

 private:
  Handle<IContainer> container_;
};

}  // namespace dravok::tavik::common::container

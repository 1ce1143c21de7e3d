#pragma once

#include "engine/time/sequence.h"
#include "framework/containers/container.h"

// The steps of a life cycle. An aspect takes part in one by also deriving from its interface.
namespace dravok::tavik::common::structures {

class IStart {
 public:
  virtual ~IStart() = default;
  virtual void OnStart() = 0;
};

class ILogin {
 public:
  virtual ~ILogin() = default;
  virtual void OnLogin() = 0;
};

class IDestroy {
 public:
  virtual ~IDestroy() = default;
  virtual void OnDestroy() = 0;
};

class ILoader {
 public:
  virtual ~ILoader() = default;
  virtual Sequence OnLoad() = 0;
  virtual int LoadOrder() const = 0;
};

class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void OnUpdate(float deltaTime) = 0;
};

class IUpdateLogic {
 public:
  virtual ~IUpdateLogic() = default;
  virtual void OnUpdateLogic(int deltaTime) = 0;
  virtual void OnLateUpdateLogic() = 0;
  virtual int LogicOrder() const = 0;
};

// Runs a step on every aspect that has it, in the container's order.
template <class Hook>
void RunOnAspects(const container::IContainer& container, void (Hook::*step)()) {
  for (const auto& aspect : container.Aspects()) {
    if (auto* hook = dynamic_cast<Hook*>(aspect.get())) (hook->*step)();
  }
}

namespace StartExtensions {
inline void OnStart(const container::IContainer& container) { RunOnAspects(container, &IStart::OnStart); }
}  // namespace StartExtensions

namespace LoginExtensions {
inline void OnLogin(const container::IContainer& container) { RunOnAspects(container, &ILogin::OnLogin); }
}  // namespace LoginExtensions

namespace DestroyExtensions {
inline void OnDestroy(const container::IContainer& container) { RunOnAspects(container, &IDestroy::OnDestroy); }
}  // namespace DestroyExtensions

}  // namespace dravok::tavik::common::structures

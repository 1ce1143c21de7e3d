#pragma once

namespace dravok {

// Something that wants to know when a pool hands it out and takes it back.
class IPoolable {
 public:
  virtual ~IPoolable() = default;

  virtual void OnSpawn() = 0;
  virtual void OnRecycle() = 0;
};

}  // namespace dravok

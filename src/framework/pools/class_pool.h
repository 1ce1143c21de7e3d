#pragma once

#include <memory>
#include <vector>

#include "framework/pools/poolable.h"

namespace dravok {

// Parks up to `max` plain objects of an IPoolable class, and hands out the one parked last.
template <class T>
class ClassPool {
 public:
  explicit ClassPool(int max) : maxCount(max) {}

  std::shared_ptr<T> Spawn() {
    if (pool.empty()) pool.push_back(std::make_shared<T>());
    std::shared_ptr<T> obj = std::move(pool.back());
    pool.pop_back();
    obj->OnSpawn();
    return obj;
  }

  // False when the object is absent or the pool is full.
  bool Recycle(std::shared_ptr<T> obj) {
    if (!obj || std::ssize(pool) >= maxCount) return false;
    obj->OnRecycle();
    pool.push_back(std::move(obj));
    return true;
  }

  void Release() { pool.clear(); }

 private:
  std::vector<std::shared_ptr<T>> pool;
  int maxCount;
};

}  // namespace dravok

#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "framework/core/host.h"
#include "framework/core/manager.h"
#include "framework/pools/class_pool.h"
#include "framework/pools/game_object_pool.h"

namespace dravok {

class MapLineData;
class PassKeyData;

// What to make in advance: `num` copies of a template in the pool of that index.
struct PoolItem {
  std::string path;
  int num = 0;
  int PoolIndex = 0;
  // The template, where `path` is empty.
  Asset Obj;
};

// The component of the pool root.
class InitPool : public Component {
 public:
  std::vector<PoolItem> PoolItems;
};

// The game's pools. They last as long as the process; what they have parked hangs under the host and goes with it.
class PoolManager : public Manager<PoolManager> {
 public:
  static inline const std::string InitPoolAB_NAME = "System/PoolRoot";

  // The pools have been filled in advance, if the host asked for that: once a process.
  bool alinit = false;

  ClassPool<MapLineData> MapLineDataAction{10};
  ClassPool<PassKeyData> PassKeyDataAction{10};

  GameObjectPool TextChatUnitPool{1, "TextChatUnitPool", 5};
  GameObjectPool LetterItemPool{2, "LetterLayoutPool", 7};
  GameObjectPool MapLinePool{3, "MapLinePool", 8};
  GameObjectPool ChatItemPool{4, "ChatItemPool", 30};
  GameObjectPool SockNodePool{5, "SockNodePool", 8};
  GameObjectPool ItemPool{6, "ItePool", 8};
  GameObjectPool UISideLabelPool{7, "UISideLabelPool", 3};
  GameObjectPool VideoItemPool{8, "VideoItemPool", 5};
  GameObjectPool RoleSumSignItemPool{9, "RoleSumSignItemPool", 5};
  GameObjectPool EffectItemPool{10, "EffectItemPool", 5};

  // Builds the pool root under `host`, unless an earlier host's still stands.
  Sequence Init(Handle<Component> host) override;
  // Fills the pools in advance, if the host asks for that.
  void InitData();

 private:
  void InitByPoolObj();
  void InitByScript() {}

  // By index, less one.
  const std::array<GameObjectPool*, 10> objpool{&TextChatUnitPool,    &LetterItemPool, &MapLinePool,     &ChatItemPool,
                                                &SockNodePool,        &ItemPool,       &UISideLabelPool, &VideoItemPool,
                                                &RoleSumSignItemPool, &EffectItemPool};
  Handle<InitPool> pooldata;
};

namespace PoolRecycleExtend {

template <class T>
bool Recycle(std::shared_ptr<T> action) {
  PoolManager& pools = *PoolManager::Instance();
  return std::get<ClassPool<T>&>(std::tie(pools.MapLineDataAction, pools.PassKeyDataAction)).Recycle(std::move(action));
}

}  // namespace PoolRecycleExtend
}  // namespace dravok

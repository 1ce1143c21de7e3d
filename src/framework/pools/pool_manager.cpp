/*
 * Hangs the pools under a root node made from a template and can fill them from the list which
 * that root carries. Init builds the root again once the old one has gone, but fills the pools
 * only the first time.
 */
#include "framework/pools/pool_manager.h"

#include "framework/resources/resource_manager.h"

namespace dravok {

Sequence PoolManager::Init(Handle<Component> host) {
  Sequence base = Manager::Init(host);
  co_await base;
  if (pooldata) co_return;
  Node& root = *ResourceManager::AllocObjectSync(InitPoolAB_NAME, host->node());
  pooldata = root.Get<InitPool>();
  // Precedes InitData, whose spawned nodes are placed under these pool nodes.
  for (GameObjectPool* pool : objpool) pool->HangUnder(root);
  if (alinit) co_return;
  InitData();
  alinit = true;
}

void PoolManager::InitData() {
  const InitPoolEnum mode = Host::Current() ? Host::Current()->InitPoolMode : InitPoolEnum::Off;
  if (mode == InitPoolEnum::OnByPoolObj) InitByPoolObj();
  if (mode == InitPoolEnum::OnByScript) InitByScript();
}

void PoolManager::InitByPoolObj() {
  for (const PoolItem& item : pooldata->PoolItems) {
    const std::string& path = item.path.empty() ? item.Obj.path : item.path;
    // Indices run from 1 to 10; another one makes `at` throw.
    if (!path.empty()) objpool.at(item.PoolIndex - 1)->Spawn(path, item.num);
  }
}

}  // namespace dravok

/*
 * Parks inactive nodes by template path and hands out the one parked last, loading a new one when
 * none is usable. Spawn tags each new node with its path, and Recycle uses that tag to find the
 * list to return it to. Parked nodes hang under the pool's own node, so HangUnder has to come
 * before the first Recycle.
 */
#include "framework/pools/game_object_pool.h"

#include <stdexcept>

#include "engine/time/timed_work.h"
#include "framework/debug/debug_ex.h"
#include "framework/pools/poolable.h"
#include "framework/resources/resource_manager.h"
#include "framework/utils/game_object_utils.h"

namespace dravok {

void GameObjectPool::HangUnder(Node& root) { node = root.AddChild(name_); }

Handle<Node> GameObjectPool::Spawn(const std::string& path) {
  // An entry that SetPoolLimit made earlier keeps its own maximum; otherwise the first spawn of a
  // path sets the pool's default.
  if (pool.try_emplace(path, ObjPoolData{.max = limit}).second) DebugEX::Log("对象池创建新的");
  std::vector<Handle<Node>>& parked = pool.at(path).Objs;
  Handle<Node> obj;
  if (!parked.empty()) {
    obj = parked.back();
    parked.pop_back();
  }
  // One that went with its host, or is going, is dropped; the one under it waits for the next spawn.
  if (!obj || obj->Doomed()) {
    obj = ResourceManager::AllocObjectSync(path);
    if (!obj) throw std::runtime_error("cannot spawn " + path);
    obj->Add<PoolData>().key = path;
  }
  // Runs while the node has yet to be moved to the top level and activated.
  if (IPoolable* poolable = obj->Implementing<IPoolable>()) poolable->OnSpawn();
  obj->SetParent(nullptr);
  return obj->SetActive(true);
}

void GameObjectPool::Spawn(const std::string& path, int num) {
  for (int i = 0; i < num; ++i) GameObjectUtils::ResetParent(*Spawn(path), node);
}

bool GameObjectPool::Recycle(Handle<Node> obj) {
  if (!obj) return false;
  const Handle<PoolData> tag = obj->Get<PoolData>();

  // A node without a tag, or whose path has no entry since Release, is destroyed like one too
  // many: with a maximum of 5, that is the sixth.
  const auto entry = tag ? pool.find(tag->key) : pool.end();
  if (entry == pool.end() || std::ssize(entry->second.Objs) >= entry->second.max) {
    // Out of its parent at once, which may count its children before the frame ends.
    obj->SetActive(false).SetParent(nullptr);
    obj->Destroy();
    return false;
  }
  GameObjectUtils::ResetParent(obj->SetActive(false), node);
  EndTimedWork(*obj);
  if (IPoolable* poolable = obj->Implementing<IPoolable>()) poolable->OnRecycle();
  entry->second.Objs.push_back(obj);
  return true;
}

void GameObjectPool::Release() {
  // Empties the map first, which also forgets the limits set for single paths.
  for (const auto& entry : std::exchange(pool, {})) {
    for (const Handle<Node>& obj : entry.second.Objs) {
      if (obj) obj->Destroy();
    }
  }
}

}  // namespace dravok

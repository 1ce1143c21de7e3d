#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "framework/resources/asset.h"

namespace dravok {

// Marks a node that a pool made.
class PoolData : public Component {
 public:
  // The template's path.
  std::string key;
  bool isPooled = false;
};

// Parks hidden copies of templates by resource path, and hands them out again. The limit bounds what is parked for
// each path, not what is in use.
class GameObjectPool {
 public:
  GameObjectPool(int pool_index, std::string name, int max) : index(pool_index), name_(std::move(name)), limit(max) {}

  const int index;

  // Gives the pool a node under `root` for its parked objects.
  void HangUnder(Node& root);

  // An active node at the top level of the scene. Throws for an unknown template.
  Handle<Node> Spawn(const std::string& path);
  // Leaves `num` spawned objects under the pool's node, active and not parked.
  void Spawn(const std::string& path, int num);
  void InitPerfab(const std::string& path, int num) { Spawn(path, num); }
  Handle<Node> Spawn(const Asset& obj) { return Spawn(obj.path); }
  void Spawn(const Asset& obj, int num) { Spawn(obj.path, num); }

  // Parks the node, or destroys it and returns false when there is no room for it. Either way its tweens and delayed
  // calls end.
  bool Recycle(Handle<Node> obj);

  void SetPoolLimit(const std::string& name, int count) { pool[name].max = count; }
  void Release();

 private:
  struct ObjPoolData {
    std::vector<Handle<Node>> Objs;
    int max = 0;
  };

  std::string name_;
  int limit;
  std::map<std::string, ObjPoolData> pool;
  Handle<Node> node;
};

}  // namespace dravok

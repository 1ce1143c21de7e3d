#pragma once

#include <vector>

#include "engine/navigation/navigation_agent.h"

namespace dravok {

class UnitAI;

// One state of a unit. The states keep their timers and do little else.
class AIStateBase {
 public:
  virtual ~AIStateBase() = default;

  virtual void SetUp(Handle<UnitAI> ai) { AI = ai; }
  virtual void OnEnter() {}
  // The unit does not call this: whoever drives the unit does, once a frame.
  virtual void Update() {}
  virtual void OnExit() {}

 protected:
  Handle<UnitAI> AI;
};

class AIStateIdle : public AIStateBase {};

class AIStateSearch : public AIStateBase {
 public:
  // Seconds to the next look around.
  float cache = 0;

  void OnEnter() override;
  void Update() override;
};

class AIStateChase : public AIStateBase {
 public:
  Vec3 direct{0, 0, 0};
  NavigationPath navMeshPath;
  std::vector<Vec3> path;
  // Seconds until a way may be sought again.
  float findPathCache = 0;
  // Empty when the unit has none.
  Handle<NavigationAgent> agent;

  void SetUp(Handle<UnitAI> ai) override;
  void Update() override;
  void SetSkill() {}
};

class AIStateAction : public AIStateBase {
 public:
  void SetSkill() {}
};

}  // namespace dravok

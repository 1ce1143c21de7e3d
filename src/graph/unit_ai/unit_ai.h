#pragma once

#include <map>
#include <memory>

#include "engine/core/component.h"
#include "graph/unit_ai/ai_states.h"

namespace dravok {

enum class AIState { idle, search, chase, action };

// The state machine of a unit that the computer controls. It makes each kind of state once, when it is first needed.
class UnitAI : public Component {
 public:
  // The kind that was entered last.
  dravok::AIState AIState = dravok::AIState::idle;

  // Leaves the current state and enters the given one, even if they are the same. Throws for an unknown kind.
  virtual AIStateBase& ChangeState(dravok::AIState type);

 private:
  std::map<dravok::AIState, std::shared_ptr<AIStateBase>> states;
  std::shared_ptr<AIStateBase> state;
};

class MonsterAI : public Component {};

}  // namespace dravok

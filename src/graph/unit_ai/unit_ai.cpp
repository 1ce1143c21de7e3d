#include "graph/unit_ai/unit_ai.h"

#include <stdexcept>

namespace dravok {
namespace {

std::shared_ptr<AIStateBase> MakeState(AIState type) {
  switch (type) {
    case AIState::idle:
      return std::make_shared<AIStateIdle>();
    case AIState::search:
      return std::make_shared<AIStateSearch>();
    case AIState::chase:
      return std::make_shared<AIStateChase>();
    case AIState::action:
      return std::make_shared<AIStateAction>();
  }
  throw std::invalid_argument("no such kind of state");
}

}  // namespace

AIStateBase& UnitAI::ChangeState(dravok::AIState type) {
  // Made before the current state is left, so that an unknown kind changes nothing.
  const auto fresh = states.contains(type) ? nullptr : MakeState(type);
  if (state) state->OnExit();
  if (fresh) {
    fresh->SetUp(this);
    states[type] = fresh;
  }
  state = states[type];
  state->OnEnter();
  AIState = type;
  return *state;
}

}  // namespace dravok

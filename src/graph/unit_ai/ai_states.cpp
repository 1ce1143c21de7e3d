/*
 * Keeps the states' timers, counting down by the clock's delta: the search timer wraps round,
 * while the chase timer stops at or just below zero.
 */
#include "graph/unit_ai/ai_states.h"

#include "engine/core/node.h"
#include "engine/time/clock.h"
#include "graph/unit_ai/unit_ai.h"

namespace dravok {
namespace {

constexpr float kSearchSeconds = 0.1f;

}  // namespace

void AIStateSearch::OnEnter() { cache = kSearchSeconds; }

void AIStateSearch::Update() {
  cache -= clock::Delta();
  // Adding instead of assigning keeps the overshoot: -0.02 becomes 0.08.
  if (cache <= 0) cache += kSearchSeconds;
}

void AIStateChase::SetUp(Handle<UnitAI> ai) {
  AIStateBase::SetUp(ai);
  agent = ai->node().Get<NavigationAgent>();
  navMeshPath = {};
  path.clear();
}

void AIStateChase::Update() {
  if (findPathCache > 0) findPathCache -= clock::Delta();
}

}  // namespace dravok

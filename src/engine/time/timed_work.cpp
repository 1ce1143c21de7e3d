/*
 * Holds delayed calls in one list until they are due. An entry without a living owner is finished,
 * whether it ran, was cancelled or outlived its owner, and RunCalls removes such entries after its
 * walk.
 */
#include "engine/time/timed_work.h"

#include <list>

#include "engine/time/clock.h"
#include "engine/time/schedule.h"

namespace dravok {
namespace {

// A cancelled call loses its owner, and stays in the list until the list is next walked.
struct DelayedCall {
  Owner owner;
  double time;
  long asked_in_frame;
  Action action;
};

std::list<DelayedCall> calls;

}  // namespace

void CallAfter(Owner owner, float seconds, Action action) {
  calls.push_back({std::move(owner), clock::Now() + seconds, clock::Frame(), std::move(action)});
}

void CancelCalls(const Object* owner) {
  for (DelayedCall& call : calls) {
    if (call.owner.Is(owner)) call.owner = {};
  }
}

void EndTimedWork(const Node& root) {
  for (DelayedCall& call : calls) {
    if (call.owner.Within(root)) call.owner = {};
  }
  schedule::EndTweensWithin(root);
}

void schedule::RunCalls() {
  for (DelayedCall& call : calls) {
    // An action may add calls during this walk, which then reaches them too. The frame check keeps
    // one that asks for itself again after 0 seconds from running forever.
    if (call.asked_in_frame == clock::Frame() || clock::Now() + kTolerance < call.time || !call.owner.Alive()) continue;
    // Marks the call as done before its action runs.
    call.owner = {};
    RunGuarded(call.action);
  }
  calls.remove_if([](const DelayedCall& call) { return !call.owner.Alive(); });
}

void schedule::ClearCalls() { calls.clear(); }

}  // namespace dravok

/*
 * Runs coroutines across frames. StartSequence takes a script to its first wait at once and leaves
 * it in `running`, where RunSequences advances it until it ends or its host is gone, and then
 * drops it. A script that waits for another sequence advances that one itself, so only the
 * outermost is in the list.
 */
#include "engine/time/sequence.h"

#include <list>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/time/clock.h"
#include "engine/time/schedule.h"

namespace dravok {

// A sequence may stop itself, so stopping only marks it; its frame is freed when none is running.
struct SequenceState {
  Sequence sequence;
  Owner host;
  bool ended = false;
};

namespace {

// A list, because a script may start another sequence while RunSequences walks it, and adding to a
// list leaves its iterators valid.
std::list<std::shared_ptr<SequenceState>> running;

void Advance(SequenceState& state) {
  bool more = false;
  if (!state.ended && state.host.Alive()) RunGuarded([&] { more = state.sequence.Advance(); });
  if (!more) state.ended = true;
}

}  // namespace

std::suspend_always Sequence::promise_type::await_transform(Seconds seconds) {
  wake_time = clock::Now() + seconds.value;
  // Remembering the frame makes a wait of 0 seconds, which is what NextFrame becomes, last until
  // the next one.
  wait_frame = clock::Frame();
  return {};
}

Sequence::~Sequence() {
  if (coroutine_) coroutine_.destroy();
}

bool Sequence::Advance() {
  if (!coroutine_) return false;
  promise_type& promise = coroutine_.promise();
  while (!coroutine_.done()) {
    if (promise.inner && promise.inner->Advance()) return true;
    // The step belongs to the waiting script, which may destroy it once resumed, so the pointer
    // goes first. The script then resumes in the frame in which the step ended.
    promise.inner = nullptr;
    if (promise.wait_frame == clock::Frame() || clock::Now() + schedule::kTolerance < promise.wake_time) return true;
    coroutine_.resume();
  }
  if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
  return false;
}

RunningSequence::operator bool() const {
  const auto state = state_.lock();
  return state && !state->ended;
}

void RunningSequence::Stop() const {
  if (const auto state = state_.lock()) state->ended = true;
}

RunningSequence Component::StartSequence(Sequence sequence) {
  if (!node().ActiveInHierarchy()) {
    LogError("a sequence cannot start on the hidden node " + node().Path());
    return {};
  }
  // Listed before its first run, so that StopSequences finds it even when the script itself calls
  // it.
  const auto state = running.emplace_back(std::make_shared<SequenceState>(SequenceState{std::move(sequence), this}));
  Advance(*state);
  return RunningSequence(state);
}

void Component::StopSequences() {
  for (const auto& state : running) {
    if (state->host.Is(this)) state->ended = true;
  }
}

void schedule::RunSequences() {
  for (const auto& state : running) Advance(*state);
  running.remove_if([](const auto& state) { return state->ended; });
}

void schedule::ClearSequences() { running.clear(); }

}  // namespace dravok

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace dravok {

// What a sequence can wait for, besides another sequence.
struct Seconds {
  float value;
};
struct NextFrame {};

// A timed script, written as a coroutine and run by `Component::StartSequence`. Take parameters by value, and write
// no coroutine lambdas: both would leave references dangling at the first wait.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Seconds seconds);
    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
    std::suspend_always await_transform(Sequence& step) {
      inner = &step;
      return {};
    }
    // Name the step first: `Sequence step = Load(); co_await step;`. g++ 12 frees twice some temporaries that are made
    // inside a co_await expression.
    void await_transform(Sequence&&) = delete;

    double wake_time = 0;
    long wait_frame = -1;
    Sequence* inner = nullptr;
    std::exception_ptr error;
  };

  Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence();

  // Runs on as far as the clock allows, and returns whether more is to come. Throws what the script throws.
  bool Advance();

 private:
  explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

struct SequenceState;

// A weak reference to a started sequence; true while it runs.
class RunningSequence {
 public:
  RunningSequence() = default;
  explicit RunningSequence(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}

  explicit operator bool() const;
  void Stop() const;

 private:
  std::weak_ptr<SequenceState> state_;
};

}  // namespace dravok

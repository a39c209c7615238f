#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/coroutine_support.h"
#include "platform/network.h"

namespace Engine {

// A wait that reads top to bottom. Start one with Component::StartRoutine. Inside, `co_await` takes:
//   NextFrame{}, Seconds{1}, RealSeconds{1}, Until{condition}, another Routine (which runs to its end),
//   or Completion{pending} (which gives the result).
// Take arguments by value, and never write a routine as a lambda with captures: it outlives both.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    std::function<bool()> IsReady;  // Empty when the next frame will do.
    std::exception_ptr Failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine();

  // Runs on to the next wait if the present one is over. Returns whether the routine has ended.
  bool Step();

  bool await_ready() { return Step(); }
  void await_suspend(Handle caller) {
    caller.promise().IsReady = [this] { return Step(); };
  }
  void await_resume() {}

 private:
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle) const {}
  void await_resume() const {}
};

// Game time, which follows the time scale. Lasts at least until the next frame.
struct Seconds {
  float Duration;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

// The same, whatever the time scale.
struct RealSeconds {
  float Duration;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

// Tests the condition at once, and then once a frame.
struct Until {
  std::function<bool()> Condition;

  bool await_ready() const { return Condition(); }
  void await_suspend(Routine::Handle routine) const {
    routine.promise().IsReady = [this] { return Condition(); };
  }
  void await_resume() const {}
};

// Waits for work of the device and gives its result. Ending the routine cancels the work.
template <typename T>
class Completion {
 public:
  explicit Completion(Pending<T> work) : _work(std::move(work)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) {
    routine.promise().IsReady = [this] { return (_result = _work->Poll()).has_value(); };
  }
  T await_resume() { return std::move(*_result); }

 private:
  Pending<T> _work;
  std::optional<T> _result;
};

}  // namespace Engine

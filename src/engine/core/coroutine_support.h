/*
 * Passes on the library's <coroutine>, or under Emscripten defines in std the names the compiler
 * looks up, as thin wrappers over its coroutine builtins. A handle is a bare frame pointer that
 * owns nothing: copies share the frame, and destroy() must run once at most.
 */
#pragma once

#ifndef __EMSCRIPTEN__
#include <coroutine>
#else

// The browser build's library has no <coroutine>. This is the little of it that the compiler asks for.
namespace std {

template <typename Result, typename...>
struct coroutine_traits {
  using promise_type = typename Result::promise_type;
};

template <typename Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
  static coroutine_handle from_address(void* frame) noexcept { return {frame}; }
  void* address() const noexcept { return _frame; }
  explicit operator bool() const noexcept { return _frame != nullptr; }
  bool done() const { return __builtin_coro_done(_frame); }
  void resume() const { __builtin_coro_resume(_frame); }
  void destroy() const { __builtin_coro_destroy(_frame); }

  void* _frame = nullptr;
};

template <typename Promise>
struct coroutine_handle : coroutine_handle<> {
  static coroutine_handle from_address(void* frame) noexcept { return {{frame}}; }
  static coroutine_handle from_promise(Promise& promise) {
    // The last argument sets the direction: true goes from promise back to frame, false, as in
    // promise(), from frame to promise. Both pass the same alignment, as the offset depends on it.
    return from_address(__builtin_coro_promise(&promise, alignof(Promise), true));
  }
  Promise& promise() const {
    return *static_cast<Promise*>(__builtin_coro_promise(_frame, alignof(Promise), false));
  }
};

struct suspend_always {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

}  // namespace std
#endif

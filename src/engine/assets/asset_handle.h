#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace Engine {

// A load, and then what it loaded, until it is released or its owner is gone.
class AssetRequest {
 public:
  virtual ~AssetRequest() = default;

  bool IsHeld() const { return Holder.IsAlive(); }
  virtual void Fetch() = 0;
  virtual void Drop() = 0;

  Owner Holder;
  Event<> Completed;
  bool IsDone = false;
};

// Copies of a handle share one request. In a routine, `co_await handle` waits for it.
template <typename T>
class AssetHandle {
 public:
  struct Request : AssetRequest {
    void Fetch() override { Value = Loader(); }
    void Drop() override {
      if constexpr (std::is_same_v<T, Ref<Object>>) {
        if (Value) Destroy(*Value);
      }
      Value.reset();
      Holder = {};
    }

    std::function<std::optional<T>()> Loader;
    std::optional<T> Value;
  };

  AssetHandle() = default;
  explicit AssetHandle(std::weak_ptr<Request> request) : _request(std::move(request)) {}

  // Loading, loaded or failed, and not yet released.
  bool IsValid() const { return Held() != nullptr; }
  // Nothing more will happen: it has loaded, has failed, or is not valid.
  bool IsDone() const { return !IsValid() || Held()->IsDone; }
  bool Succeeded() const { return IsValid() && Held()->Value; }
  // An empty T unless it has succeeded.
  T Result() const { return Succeeded() ? *Held()->Value : T{}; }

  // Calls back with Result() when the load ends, or now if it has; never after a release.
  AssetHandle OnCompleted(std::function<void(T)> callback) const {
    if (!IsValid()) return *this;
    if (Held()->IsDone) {
      callback(Result());
    } else {
      Held()->Completed.Subscribe(Held()->Holder, [handle = *this, callback = std::move(callback)] {
        if (handle.IsValid()) callback(handle.Result());
      });
    }
    return *this;
  }

  // Cancels the load, or destroys the instance that it made.
  void Release() const {
    if (Request* request = Held()) request->Drop();
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(Routine::Handle routine) const {
    routine.promise().IsReady = [this] { return IsDone(); };
  }
  void await_resume() const {}

 private:
  Request* Held() const {
    const auto request = _request.lock();
    return request && request->IsHeld() ? request.get() : nullptr;
  }

  std::weak_ptr<Request> _request;
};

using InstanceHandle = AssetHandle<Ref<Object>>;

}  // namespace Engine

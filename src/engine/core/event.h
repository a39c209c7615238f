#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

using Action = std::function<void()>;

// A multicast callback. Handlers run in the order of subscription, and each ends with its owner.
// A handler may subscribe (the newcomer hears the next raise), unsubscribe anyone, raise again, or destroy
// the event itself. Copying an event copies no subscribers.
template <typename... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) noexcept {}
  Event(Event&&) noexcept = default;
  Event& operator=(const Event&) noexcept { return *this; }
  Event& operator=(Event&&) noexcept = default;

  // The handler takes the event's arguments, or none.
  template <typename Handler>
  requires(!std::is_member_function_pointer_v<Handler>) void Subscribe(Owner owner, Handler handler) {
    if constexpr (std::is_invocable_v<Handler&, Args...>) {
      Add(std::move(owner), std::move(handler));
    } else {
      Add(std::move(owner), [handler = std::move(handler)](Args...) mutable { handler(); });
    }
  }

  template <typename T, typename Method>
  requires std::is_member_function_pointer_v<Method>
  void Subscribe(T& owner, Method method) {
    if constexpr (std::is_invocable_v<Method, T&, Args...>) {
      Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    } else {
      Add(owner, [&owner, method](Args...) { (owner.*method)(); });
    }
  }

  // Ends all of that owner's subscriptions.
  void Unsubscribe(const Owner& owner) {
    if (!_list) return;
    for (auto& subscriber : _list->Subscribers) {
      if (subscriber->Holder == owner) subscriber->Holder = {};
    }
    _list->Sweep();
  }

  void Clear() {
    if (!_list) return;
    for (auto& subscriber : _list->Subscribers) subscriber->Holder = {};
    _list.reset();
  }

  bool HasSubscribers() const {
    if (!_list) return false;
    for (const auto& subscriber : _list->Subscribers) {
      if (subscriber->Holder.IsAlive()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    if (!_list) return;
    const Raising raising{_list};
    const auto& subscribers = raising.Subject->Subscribers;
    for (size_t i = 0, count = subscribers.size(); i < count; ++i) {
      if (subscribers[i]->Holder.IsAlive()) subscribers[i]->Call(args...);
    }
  }

 private:
  struct Subscriber {
    Owner Holder;
    std::function<void(Args...)> Call;
  };

  struct List {
    std::vector<std::unique_ptr<Subscriber>> Subscribers;
    int Raises = 0;

    void Sweep() {
      if (Raises == 0) std::erase_if(Subscribers, [](const auto& s) { return !s->Holder.IsAlive(); });
    }
  };

  // Keeps the list alive and unswept while its handlers run.
  struct Raising {
    explicit Raising(std::shared_ptr<List> list) : Subject(std::move(list)) { ++Subject->Raises; }
    ~Raising() { --Subject->Raises; }
    std::shared_ptr<List> Subject;
  };

  void Add(Owner owner, std::function<void(Args...)> call) {
    if (!call) return;
    if (!_list) _list = std::make_shared<List>();
    _list->Sweep();
    _list->Subscribers.emplace_back(new Subscriber{std::move(owner), std::move(call)});
  }

  std::shared_ptr<List> _list;
};

}  // namespace Engine

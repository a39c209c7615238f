#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class Tracked;

// Watches the life of a Tracked. Subscriptions, tweens, delayed calls and loads take one and end with it,
// so pass `*this`.
class Owner {
 public:
  Owner() = default;
  Owner(const Tracked& tracked);
  Owner(const Owner& other) : _life(other._life) {
    if (_life) ++_life->Watchers;
  }
  Owner(Owner&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
  Owner& operator=(Owner other) noexcept {
    std::swap(_life, other._life);
    return *this;
  }
  ~Owner() {
    if (_life && --_life->Watchers == 0) delete _life;
  }

  bool IsAlive() const { return _life && _life->Alive; }
  bool operator==(const Owner&) const = default;

 private:
  friend class Tracked;
  struct Life {
    uint32_t Watchers = 1;
    bool Alive = true;
  };

  Life* _life = nullptr;
};

// The base of all that can be pointed at by a Ref or can own a subscription. A copy has a life of its own.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) noexcept {}
  Tracked& operator=(const Tracked&) noexcept { return *this; }
  ~Tracked() {
    if (_self._life) _self._life->Alive = false;
  }

 protected:
  // Empties every Ref to this ahead of its destructor.
  void EndLife() { Self()._life->Alive = false; }

 private:
  friend class Owner;
  const Owner& Self() const {
    if (!_self._life) _self._life = new Owner::Life;
    return _self;
  }

  mutable Owner _self;
};

inline Owner::Owner(const Tracked& tracked) : Owner(tracked.Self()) {}

[[noreturn]] void ThrowEmptyRef();

// A pointer that reads as empty once its target is gone. Following an empty one throws std::logic_error.
// T may be incomplete, or an interface that the tracked target implements.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <typename U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U* target)
      : _target(target), _life(target ? Owner{*target} : Owner{}) {}
  template <typename U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <typename U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}
  // For something that lives exactly as long as `life`.
  Ref(T* target, Owner life) : _target(target), _life(std::move(life)) {}

  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowEmptyRef();
    return *_target;
  }
  explicit operator bool() const { return Get() != nullptr; }
  const Owner& Life() const { return _life; }

  // Empty unless the target is a U.
  template <typename U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), _life};
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  Owner _life;
};

// Wraps a callback so that it does nothing once its owner is gone.
template <typename Callback>
auto Guarded(Owner owner, Callback callback) {
  return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) mutable {
    if (owner.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace Engine

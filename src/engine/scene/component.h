#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/routines.h"
#include "engine/scene/time.h"

namespace Engine {

// A piece of behaviour on an Object. Made by Object::Add or Spawn; its constructor has no object yet.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& GetObject() const { return *_object; }
  // Shows or hides the whole object.
  void SetActive(bool active) { _object->SetActive(active); }
  bool IsActive() const { return _object->IsActive(); }

  // A disabled component gets no Start and no updates; its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _enabled; }
  // True between OnEnable and OnDisable: awake, enabled, and on an object that is active in the hierarchy.
  bool IsRunning() const { return _running; }

  // Runs the routine up to its first wait. It ends when this is destroyed or its object goes inactive, and
  // does not start on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // The life cycle, in order. Only the engine calls these; an override may be private.

  // As soon as the component is on its object, active or not: the place to build children and siblings.
  virtual void Assemble() {}
  // Once, when the object is first active, but not before the scene or template around it is complete.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update, in the order of waking, and after all of a new scene has woken.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDisable() {}
  // Only for a component that has woken. All that is destroyed along with it is still there.
  virtual void OnDestroy() {}

  // The object has a new parent.
  virtual void OnParentChanged() {}
  // A child came, went, changed places, or was shown or hidden.
  virtual void OnChildrenChanged() {}

 private:
  friend class Object;
  friend class World;

  // Wakes, enables or disables the component to match its object.
  void Refresh();
  void Retire();

  Object* _object = nullptr;
  std::vector<RoutineHandle> _routines;
  FrameCalls _frameCalls;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _retired = false;
};

// Removes the one component at the end of the frame.
void Destroy(Component& component);

namespace Detail {

// A hook that cannot be named from here is a private override.
template <typename T>
constexpr FrameCalls FrameCallsOf() {
  using Inherited = void (Component::*)();
  return {.Fixed = !requires {requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
}
, .Frame = !requires { requires std::same_as<decltype(&T::Update), Inherited>; }
, .Late = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }
};  // namespace Detail
}  // namespace Engine

}  // namespace Detail

template <typename T, typename... Args>
T& Object::Add(Args&&... args) {
  T* component = new T(std::forward<Args>(args)...);
  Attach(component, Detail::FrameCallsOf<T>());
  return *component;
}

template <typename T>
Ref<T> Object::Get() const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) return {match, *component};
  }
  return {};
}

template <typename T>
void Object::Collect(std::vector<Ref<T>>& matches) const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match, *component);
  }
}

}  // namespace Engine

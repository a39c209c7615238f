#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace Engine {

struct Device;

// Owns every object and system, and turns the frame. There is one at a time.
class World : public Tracked {
 public:
  explicit World(Device& device);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Destroys the scene, then the lasting objects, newest first, then the systems.
  ~World();

  static bool Exists() { return _current != nullptr; }
  static World& Current();

  // The world's one T, made at first use.
  template <typename T>
  static T& Get() {
    static const size_t slot = _slotCount++;
    World& world = Current();
    if (slot >= world._slots.size() || !world._slots[slot]) world.Install(slot, std::make_unique<T>());
    return static_cast<T&>(*world._slots[slot]);
  }

  // Runs one frame, `seconds` after the last. See System for its phases.
  void Step(float seconds);
  void SetPaused(bool paused);
  // Tells the components that the app is about to end.
  void Quit();

  // Runs `build`, and only then wakes the components that it made. Calls may nest.
  void Assemble(const Action& build);
  // Destroys, at once, all that does not survive a scene change. Only between the components' calls.
  void ClearScene();

  Device& GetDevice() const { return _device; }
  const std::vector<Object*>& Roots() const { return _roots; }
  int ObjectCount() const { return _objectCount; }

  // Read through the functions of Time.
  struct Clock {
    float Scale = 1, Delta = 0, UnscaledDelta = 0;
    double Now = 0, UnscaledNow = 0;
    int64_t Frame = 0;
  };
  Clock& GetClock() { return _clock; }

 private:
  friend class Component;
  friend class Object;
  friend void Destroy(Component&);
  friend void Destroy(Object&);
  using Components = std::vector<Ref<Component>>;

  void Install(size_t slot, std::unique_ptr<System> system);
  bool PostponeWaking(Component& component);
  void QueueStart(Component& component) { _starting.emplace_back(component); }
  void QueueDestruction(Component& component) { _doomedComponents.emplace_back(component); }
  void QueueDestruction(Object& object);

  void RunSystems(void (System::*phase)());
  void RunComponents(Components& components, void (Component::*hook)());
  void RunStarts();
  void RunPhysicsSteps();
  void RunDestruction();
  Components AwakeComponents() const;

  static inline World* _current = nullptr;
  static inline size_t _slotCount = 0;

  Device& _device;
  Clock _clock;
  double _unsteppedSeconds = 0;
  bool _paused = false;

  std::vector<System*> _slots;
  std::vector<std::unique_ptr<System>> _systems;  // In the order of making.
  std::vector<System*> _runOrder;

  std::vector<Object*> _roots;
  int _objectCount = 0;
  // Kept for the next change of an object's activity, which may come while one is being told.
  std::vector<std::vector<Object*>> _spareActivityLists;
  int _assembling = 0;
  Components _waking, _starting, _fixedUpdating, _updating, _lateUpdating, _doomedComponents;
  std::vector<Ref<Object>> _doomedObjects;
};

// These search the active objects of the whole world, so keep what they find.

template <typename T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> matches;
  for (const Object* root : World::Current().Roots()) {
    if (!root->IsActive()) continue;
    for (Ref<T>& match : root->GetAllInChildren<T>()) matches.push_back(std::move(match));
  }
  return matches;
}

template <typename T>
Ref<T> FindFirst() {
  for (const Object* root : World::Current().Roots()) {
    if (!root->IsActive()) continue;
    if (Ref<T> match = root->GetInChildren<T>()) return match;
  }
  return {};
}

Ref<Object> FindWithTag(std::string_view tag);

}  // namespace Engine

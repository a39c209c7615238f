/*
 * Takes a component through its life by comparing its flags with the state of its object. Refresh
 * does the waking, enabling and disabling, and can be called at any time since it acts only on a
 * difference. Retire ends the life for good: afterwards neither Refresh nor StartRoutine does
 * anything.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled && _object) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_retired || !_object->IsActiveInHierarchy()) return {};
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  // Listed before it runs, so that its first step can already stop it.
  const RoutineHandle handle = World::Get<Routines>().Add(*this, std::move(routine));
  _routines.push_back(handle);
  World::Get<Routines>().RunFirstStep(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (RoutineHandle& handle : _routines) handle.Stop();
  _routines.clear();
}

void Component::Refresh() {
  if (_retired) return;
  if (!_object->IsActiveInHierarchy()) {
    StopAllRoutines();
  } else if (!_awake) {
    // The component stays unwoken here, so a later Refresh tries again.
    if (World::Current().PostponeWaking(*this)) return;
    _awake = true;
    Awake();
  }

  // Read afresh, since Awake may have disabled the component or deactivated its object.
  const bool shouldRun = _awake && _enabled && _object->IsActiveInHierarchy();
  if (std::exchange(_running, shouldRun) == shouldRun) return;
  if (!shouldRun) return OnDisable();
  if (!_started) World::Current().QueueStart(*this);
  OnEnable();
}

void Component::Retire() {
  // The flag is set first, so a repeated call, as from DeleteTree after RetireTree, runs no hook
  // twice.
  if (std::exchange(_retired, true)) return;
  StopAllRoutines();
  if (std::exchange(_running, false)) OnDisable();
  if (_awake) OnDestroy();
}

void Destroy(Component& component) { World::Current().QueueDestruction(component); }

}  // namespace Engine

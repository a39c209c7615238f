/*
 * Runs the frame and governs the lives of objects, components and systems. Step advances the
 * clock, then alternates the systems' phases with the components' hooks. Work that arises
 * meanwhile waits in lists: components to wake or start, and whatever is doomed until
 * RunDestruction. These lists are emptied with std::exchange before they are walked, so a hook can
 * add to them without disturbing the loop. Queued components are held by Ref and tested first, as
 * one may be gone by its turn.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device.h"

namespace Engine {
namespace {

// Searches depth first, a parent before its children. An inactive object hides its whole subtree.
Ref<Object> FindTagged(const std::vector<Object*>& objects, std::string_view tag) {
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    if (object->Tag() == tag) return object;
    if (Ref<Object> match = FindTagged(object->Children(), tag)) return match;
  }
  return {};
}

}  // namespace

World::World(Device& device) : _device(device) {
  if (_current) throw std::logic_error("There can be only one world at a time");
  _current = this;
}

World::~World() {
  ClearScene();
  // Repeats because objects that are being destroyed may make new roots.
  while (!_roots.empty()) {
    for (size_t i = _roots.size(); i-- > 0;) QueueDestruction(*_roots[i]);
    RunDestruction();
  }
  _device.Preferences.Flush();
  EndLife();

  // Newest first, so that a system outlasts those that asked for it while they were made.
  while (!_systems.empty()) {
    const std::unique_ptr<System> last = std::move(_systems.back());
    _systems.pop_back();
    // The slot is emptied while the system still exists. If its destructor asks for its own type,
    // Get makes a new one, which this loop then removes too.
    std::replace(_slots.begin(), _slots.end(), last.get(), static_cast<System*>(nullptr));
  }
  _current = nullptr;
}

World& World::Current() {
  if (!_current) throw std::logic_error("No world is running");
  return *_current;
}

void World::Step(float seconds) {
  ++_clock.Frame;
  // A frame of 0.5 seconds counts as 0.1, and a negative one as 0.
  _clock.UnscaledDelta = std::clamp(seconds, 0.0f, Time::LongestFrame);
  _clock.Delta = _clock.UnscaledDelta * _clock.Scale;
  _clock.UnscaledNow += _clock.UnscaledDelta;
  _clock.Now += _clock.Delta;

  RunSystems(&System::BeginFrame);
  RunStarts();
  RunPhysicsSteps();
  RunComponents(_updating, &Component::Update);
  Get<Routines>().StepAll();
  RunSystems(&System::Update);
  // Components made since the first call get their Start before the LateUpdate of this same frame.
  RunStarts();
  RunComponents(_lateUpdating, &Component::LateUpdate);
  RunSystems(&System::LateUpdate);
  RunDestruction();
  RunSystems(&System::EndFrame);
}

void World::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  for (const auto& component : AwakeComponents()) component->OnApplicationPause(paused);
  // Goes by index because OnPause may make a system, and the growing vector would invalidate
  // iterators.
  for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnPause(paused);
  if (paused) _device.Preferences.Flush();
}

void World::Quit() {
  for (const auto& component : AwakeComponents()) component->OnApplicationQuit();
}

void World::Assemble(const Action& build) {
  ++_assembling;
  try {
    build();
  } catch (...) {
    --_assembling;
    throw;
  }
  // Only the outermost call wakes components, so those made by a nested build wait for the whole.
  if (--_assembling > 0) return;
  for (const auto& component : std::exchange(_waking, {})) {
    if (component) component->Refresh();
  }
}

void World::ClearScene() {
  for (Object* root : _roots) {
    if (!root->_lasting) QueueDestruction(*root);
  }
  RunDestruction();
}

void World::Install(size_t slot, std::unique_ptr<System> system) {
  // Slot numbers are shared by the whole program and given out at the first use of each type, so
  // this world's list may be several places short. The places between are filled with null.
  _slots.resize(std::max(_slots.size(), slot + 1));
  _slots[slot] = system.get();
  _systems.push_back(std::move(system));
}

bool World::PostponeWaking(Component& component) {
  if (_assembling > 0) _waking.emplace_back(component);
  return _assembling > 0;
}

void World::QueueDestruction(Object& object) {
  object._doomed = true;
  _doomedObjects.emplace_back(object);
}

// A system that is made during a phase joins at the next one.
void World::RunSystems(void (System::*phase)()) {
  // Systems are only added until the world ends, so a different size means new ones. The stable
  // sort keeps those of equal order in the order of making.
  if (_runOrder.size() != _systems.size()) {
    for (size_t i = _runOrder.size(); i < _systems.size(); ++i) _runOrder.push_back(_systems[i].get());
    std::stable_sort(_runOrder.begin(), _runOrder.end(),
                     [](const System* a, const System* b) { return a->GetOrder() < b->GetOrder(); });
  }
  for (System* system : _runOrder) (system->*phase)();
}

// Only RunStarts adds to these lists, so a hook cannot disturb the loop.
void World::RunComponents(Components& components, void (Component::*hook)()) {
  std::erase_if(components, [](const auto& component) { return !component; });
  for (const auto& component : components) {
    if (component->_running) (component.Get()->*hook)();
  }
}

void World::RunStarts() {
  // A Start may queue further components, which are started in the next round.
  while (!_starting.empty()) {
    for (const auto& component : std::exchange(_starting, {})) {
      // The order of the tests matters: a component that is not running leaves the list without
      // being marked as started.
      if (!component || !component->_running || std::exchange(component->_started, true)) continue;
      if (component->_frameCalls.Fixed) _fixedUpdating.push_back(component);
      if (component->_frameCalls.Frame) _updating.push_back(component);
      if (component->_frameCalls.Late) _lateUpdating.push_back(component);
      component->Start();
    }
  }
}

void World::RunPhysicsSteps() {
  const float frameDelta = std::exchange(_clock.Delta, Time::FixedDelta);
  // The remainder carries over to the next frame. From 0, a frame of 0.05 seconds runs two steps
  // of 0.02 and leaves 0.01.
  for (_unsteppedSeconds += frameDelta; _unsteppedSeconds >= Time::FixedDelta;
       _unsteppedSeconds -= Time::FixedDelta) {
    RunComponents(_fixedUpdating, &Component::FixedUpdate);
    RunSystems(&System::FixedStep);
    RunStarts();
  }
  _clock.Delta = frameDelta;
}

void World::RunDestruction() {
  // All that is doomed is retired before any of it is deleted, so the hooks of one can still reach
  // the others. What they doom in turn is left for the next round.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    const auto objects = std::exchange(_doomedObjects, {});
    const auto components = std::exchange(_doomedComponents, {});
    for (const auto& component : components) {
      if (component) component->Retire();
    }
    for (const auto& object : objects) {
      if (object) object->RetireTree();
    }
    // The locals of a routine may refer to its component, so they go first.
    Get<Routines>().DropEnded();
    for (const auto& component : components) {
      if (component) component->GetObject().DeleteComponent(*component);
    }
    for (const auto& object : objects) {
      if (object) object->DeleteTree();
    }
  }
}

World::Components World::AwakeComponents() const {
  Components components = FindAll<Component>();
  std::erase_if(components, [](const auto& component) { return !component->_awake; });
  return components;
}

Ref<Object> FindWithTag(std::string_view tag) { return FindTagged(World::Current().Roots(), tag); }

Device& CurrentDevice() { return World::Current().GetDevice(); }

}  // namespace Engine

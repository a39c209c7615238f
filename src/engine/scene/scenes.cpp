/*
 * Holds a builder for each scene index and changes scenes by clearing the world and running the
 * next builder through World::Assemble. Queued loads are handled one at a time, from the front, in
 * BeginFrame.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {

void Scenes::Register(int index, Action build) { _builders[index] = std::move(build); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
  if (!IsKnown(index)) return nullptr;
  auto load = std::make_shared<SceneLoad>();
  load->_index = index;
  return _loads.emplace_back(std::move(load));
}

void Scenes::LoadNow(int index) {
  if (!IsKnown(index)) return;
  World::Current().ClearScene();
  _active = index;
  // The new index is already set, so a listener that asks for the active scene gets the one to
  // come.
  OnSceneCleared.Raise();
  World::Current().Assemble(_builders.at(index));
}

void Scenes::BeginFrame() {
  if (_loads.empty()) return;
  const auto load = _loads.front();
  // Scenes are built by code, so there is nothing to fetch: a load is ready after one frame.
  const bool wasReady = std::exchange(load->_progress, SceneLoad::ReadyProgress) > 0;
  if (!wasReady || !load->_mayActivate) return;
  // Taken off the list before the build, so a build that throws is not run again next frame.
  _loads.erase(_loads.begin());
  LoadNow(load->_index);
  load->_progress = 1;
  load->OnCompleted.Raise();
}

bool Scenes::IsKnown(int index) const {
  if (!_builders.contains(index)) Console::Error("There is no scene {0}", index);
  return _builders.contains(index);
}

}  // namespace Engine

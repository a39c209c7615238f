#pragma once

#include "app/app_options.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Benchmarks {

// Puts one of the game's scenes on the stage at once.
inline void Load(int index, void (*build)(const Brinehold::AppOptions&)) {
  auto& scenes = Engine::World::Get<Engine::Scenes>();
  scenes.Register(index, [build] { build({}); });
  scenes.LoadNow(index);
}

}  // namespace Benchmarks

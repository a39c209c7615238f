#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_system.h"
#include "support/test_world.h"

namespace Benchmarks {

// All of a frame's work but the GL driver's. Returns the interface as it would be drawn.
inline const Engine::Ui::Batch& RunFrame(Engine::TestWorld& world) {
  using namespace Engine;
  world.RunFrames();
  if (const Ref<Camera> camera = Camera::Main()) World::Get<Renderer>().Collect(*camera);
  Ui::CanvasSystem& canvases = World::Get<Ui::CanvasSystem>();
  return canvases.Collect(canvases.ScreenCanvases());
}

}  // namespace Benchmarks

#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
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

// One call for the sky and the sea, one for each batch that is seen, and one for each that casts a shadow.
inline size_t WorldCalls() {
  using namespace Engine;
  size_t calls = 1;
  for (const DrawBatch& batch : World::Get<Renderer>().Collect(*Camera::Main()).Batches()) {
    calls += batch.State.IsSeen + batch.State.CastsShadow;
  }
  return calls;
}

}  // namespace Benchmarks

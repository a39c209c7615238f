#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_system.h"
#include "hosts/headless/drive/driver.h"
#include "support/test_world.h"

namespace Benchmarks {

// What a frame does after its updates, up to the GL driver. Returns the interface as it would be drawn.
inline const Engine::Ui::Batch& CollectFrame() {
  using namespace Engine;
  if (const Ref<Camera> camera = Camera::Main()) World::Get<Renderer>().Collect(*camera);
  Ui::CanvasSystem& canvases = World::Get<Ui::CanvasSystem>();
  return canvases.Collect(canvases.ScreenCanvases());
}

// All of a frame's work but the GL driver's.
inline const Engine::Ui::Batch& RunFrame(Engine::TestWorld& world) {
  world.RunFrames();
  return CollectFrame();
}

// The same in the whole game.
inline const Engine::Ui::Batch& RunFrame(Brinehold::Drive::Driver& driver) {
  driver.Frame();
  return CollectFrame();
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

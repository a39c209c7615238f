/*
 * Takes a draw from the context check to the overlay. Draw and both Captures start with
 * BeginDrawing, which can refuse; after that each camera goes through DrawCamera, which refills
 * the one shared draw list and hands it to the painter. Capture passes a texture where Draw passes
 * null, then resolves it and reads it back. Cameras and drawables are held as plain pointers, so
 * they must be removed before they are destroyed.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/passes/scene_painter.h"
#include "engine/render/render_texture.h"
#include "platform/device.h"

namespace Engine {
namespace {

Vec2 ScreenSize() {
  const IScreen& screen = CurrentDevice().Screen;
  return {screen.Width(), screen.Height()};
}

RenderTexture TextureOfSize(Vec2 size) { return {static_cast<int>(size.x), static_cast<int>(size.y)}; }

}  // namespace

Renderer::Renderer() : _list(std::make_unique<DrawList>()) {
  // An earlier world's objects may belong to a context that is gone.
  Gpu::ForgetContext();
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  if (BeginDrawing()) DrawScreen(nullptr);
}

Pixels Renderer::Capture() {
  if (!BeginDrawing()) return {};
  RenderTexture picture = TextureOfSize(ScreenSize());
  DrawScreen(&picture);
  // Read takes its pixels from the resolved texture, so without this step a multisampled picture
  // would come back without the drawing.
  picture.EndDrawing();
  return picture.Read();
}

Pixels Renderer::Capture(const Camera& camera) {
  if (!BeginDrawing()) return {};
  RenderTexture picture = TextureOfSize(camera.PixelSize());
  DrawCamera(camera, &picture);
  picture.EndDrawing();
  return picture.Read();
}

void Renderer::ContextLost() { Gpu::ForgetContext(); }

const DrawList& Renderer::Collect(const Camera& camera) {
  _list->Begin(camera.GetView(), camera.Surroundings);
  for (Drawable* drawable : _drawables) {
    if (_list->GetView().ShowsLayer(drawable->GetObject().Layer())) drawable->Submit(*_list);
  }
  _list->Finish();
  return *_list;
}

// The search runs from the back, so of several cameras without a target texture the one added last
// wins. Gives null if there is none.
Ref<Camera> Renderer::MainCamera() const {
  const auto main = std::find_if(_cameras.rbegin(), _cameras.rend(),
                                 [](const Camera* camera) { return !camera->TargetTexture; });
  return main == _cameras.rend() ? nullptr : *main;
}

void Renderer::Add(Camera& camera) { _cameras.push_back(&camera); }

void Renderer::Remove(Camera& camera) { std::erase(_cameras, &camera); }

void Renderer::Add(Drawable& drawable) {
  drawable._slot = _drawables.size();
  _drawables.push_back(&drawable);
}

// Removes without a search or a shift, at the price of the order: the last drawable moves into the
// gap. Taking slot 1 out of four puts the one from slot 3 there. The drawable must have been
// added, as its slot is trusted to be right. If it is itself the last, it is merely written over
// itself and popped.
void Renderer::Remove(Drawable& drawable) {
  _drawables.back()->_slot = drawable._slot;
  _drawables[drawable._slot] = _drawables.back();
  _drawables.pop_back();
}

bool Renderer::BeginDrawing() {
  // Comes before the test, so that a handler can still make the context in time.
  AboutToDraw.Raise();
  if (!Gpu::HasContext()) {
    if (!std::exchange(_hasReportedNoContext, true))
      Log::Error("Cannot draw: there is no OpenGL ES 3.0 context");
    return false;
  }
  Gpu::BeginFrame();
  if (!_painter) _painter = std::make_unique<ScenePainter>();
  return true;
}

void Renderer::DrawScreen(RenderTexture* target) {
  // Target textures are finished before the main camera draws, so its scene can show this frame's
  // pictures.
  for (const Camera* camera : _cameras) {
    if (!camera->TargetTexture) continue;
    DrawCamera(*camera, camera->TargetTexture.get());
    camera->TargetTexture->EndDrawing();
  }

  if (const Ref<Camera> main = MainCamera()) {
    DrawCamera(*main, target);
  } else {
    ScenePainter::Clear(target, ScreenSize(), Colors::Black);
  }

  Gpu::SetState({.Blend = Gpu::Blending::Premultiplied});
  DrawingOverlay.Raise(ScreenSize());
}

void Renderer::DrawCamera(const Camera& camera, RenderTexture* target) {
  const DrawList& list = Collect(camera);
  _painter->Paint(list, camera.Background, target);
  Gpu::SetState({.Blend = Gpu::Blending::Premultiplied, .Depths = Gpu::Depth::Test});
  DrawingWorld.Raise(list.GetView());
}

}  // namespace Engine

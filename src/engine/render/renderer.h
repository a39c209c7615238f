#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/gpu.h"
#include "engine/render/pixels.h"
#include "engine/render/view.h"
#include "engine/scene/system.h"

namespace Engine {

class Camera;
class Drawable;
class DrawList;
class RenderTexture;
class ScenePainter;

// Draws the world: first the cameras that have a target texture, then the main camera, then the overlay.
// A frame's updates never touch GL; only Draw and Capture do, and they need a current context. Without one
// they log an error and do nothing.
class Renderer : public System {
 public:
  Renderer();
  ~Renderer() override;

  // Onto the window, which should have a depth buffer and multisampling.
  void Draw();
  // The picture that Draw would make, drawn off screen.
  Pixels Capture();
  // What one camera sees, with no overlay.
  Pixels Capture(const Camera& camera);

  // Everything is made again from memory at the next draw.
  void ContextLost();

  // Of the last Draw or Capture, the canvas's share included.
  DrawStatistics Statistics() const { return Gpu::Statistics(); }

  // A frame's own work with no GL: culls, sorts and batches. The list holds until the next call or draw.
  const DrawList& Collect(const Camera& camera);

  Ref<Camera> MainCamera() const;

  // Before any GL call: the moment for a host to make its context, if it has put that off.
  Event<> AboutToDraw;
  // After a camera's scene, with premultiplied blending on and the depth tested but not written.
  Event<const View&> DrawingWorld;
  // Last of all, with premultiplied blending on and no depth. Takes the screen's size in pixels.
  Event<Vec2> DrawingOverlay;

 private:
  friend class Camera;
  friend class Drawable;

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  bool BeginDrawing();
  // A null target is the window.
  void DrawScreen(RenderTexture* target);
  void DrawCamera(const Camera& camera, RenderTexture* target);

  std::vector<Camera*> _cameras;
  std::vector<Drawable*> _drawables;
  std::unique_ptr<DrawList> _list;
  std::unique_ptr<ScenePainter> _painter;
  bool _hasReportedNoContext = false;
};

}  // namespace Engine

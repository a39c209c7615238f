/*
 * Settles a canvas's scaling and camera once, in Awake; both components need a canvas on their own
 * object.
 */
#include "state/util/canvas_setup.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "platform/device.h"

namespace Brinehold {

using namespace Engine;

void CanvasScalerRatioSetup::Awake() {
  Ui::CanvasScaler& scaler = GetObject().Get<Ui::Canvas>()->Scaler;
  const Vec2 screen{CurrentDevice().Screen.Width(), CurrentDevice().Screen.Height()};
  const Vec2 reference = scaler.ReferenceResolution(screen);
  // A 2400 by 1080 screen against a 1920 by 1080 reference gives 0.45 < 0.5625, so height is
  // matched.
  const bool isWider = screen.y / screen.x < reference.y / reference.x;
  scaler.MatchWidthOrHeight = isWider ? 1.0f : 0.0f;
}

void CatchMainCamera::Awake() {
  Ui::Canvas& canvas = *GetObject().Get<Ui::Canvas>();
  if (!canvas.EventCamera) canvas.EventCamera = Camera::Main();
}

}  // namespace Brinehold

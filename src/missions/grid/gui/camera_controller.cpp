/*
 * Each frame, the held keys and the pointer's place on the screen become a heading along the
 * object's own right and up axes, scaled by the time passed so that the speed does not depend on
 * the frame rate.
 */
#include "missions/grid/gui/camera_controller.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_system.h"

namespace Hexmarch {

using namespace Engine;

void CameraController::Update() {
  const Vec2 pointer = Input::PointerPosition() / Ui::ScreenSize();
  Object& camera = GetObject();
  const Vec3 heading =
      camera.Right() * Direction("a", "d", pointer.x) + camera.Up() * Direction("s", "w", pointer.y);
  camera.SetPosition(camera.Position() + heading * ScrollSpeed * Time::Delta());
}

float CameraController::Direction(std::string_view backKey, std::string_view forwardKey,
                                  float pointer) const {
  // Forward is tested first, so it wins when both keys are held.
  if (Input::IsKeyHeld(forwardKey) || pointer >= 1 - ScrollEdge) return 1;
  if (Input::IsKeyHeld(backKey) || pointer <= ScrollEdge) return -1;
  return 0;
}

}  // namespace Hexmarch

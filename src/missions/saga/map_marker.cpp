#include "missions/saga/map_marker.h"

#include "engine/render/camera.h"
#include "shell/kit/kit.h"

namespace Brinehold {

using namespace Engine;

Object& MapMarker::Pin(Object& place, Vec3 offset, const std::function<void(Kit&)>& contents) {
  Object& pin = Spawn<MapMarker>(&place).GetObject();
  pin.SetLocalPosition(offset);
  Kit ui{pin};
  ui.WorldCanvas(1, [&] { contents(ui); });
  return pin;
}

void MapMarker::LateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;

  Object& pin = GetObject();
  const Object& lens = camera->GetObject();
  const float depth = std::max(glm::dot(pin.Position() - lens.Position(), lens.Forward()), camera->NearClip);
  const float metresSeen = 2 * depth * std::tan(glm::radians(camera->FieldOfView / 2));
  const Vec2 screen = camera->PixelSize();
  const float unitsSeen = screen.y / Ui::CanvasScaler{}.ScaleFor(screen);
  pin.SetLocalScale(metresSeen / unitsSeen);
  pin.SetRotation(lens.Rotation());
}

}  // namespace Brinehold

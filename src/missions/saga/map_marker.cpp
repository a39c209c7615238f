#include "missions/saga/map_marker.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "platform/device.h"
#include "shell/hud/top_bar.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float FadeLength = 80;  // Below the top bar, in reference units.

}  // namespace

Object& MapMarker::Pin(Object& place, Vec3 offset, const std::function<void(Kit&)>& contents) {
  MapMarker& marker = Spawn<MapMarker>(&place);
  Object& pin = marker.GetObject();
  pin.SetLocalPosition(offset);
  Kit ui{pin};
  marker._fade = ui.WorldCanvas(1, [&] { contents(ui); }).GetObject().Add<Ui::CanvasGroup>();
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
  const float pixelsPerUnit = Ui::CanvasScaler{}.ScaleFor(screen);
  pin.SetLocalScale(metresSeen * pixelsPerUnit / screen.y);
  pin.SetRotation(lens.Rotation());
  FadeUnderTopBar(*camera, pixelsPerUnit);
}

// A sign fades away as it slides under the top bar, rather than showing between its chips. It is gone by the
// time its middle reaches the foot of the bar.
void MapMarker::FadeUnderTopBar(const Camera& camera, float pixelsPerUnit) {
  const float fromTop = camera.PixelSize().y - camera.WorldToScreen(GetObject().Position()).y;
  const float barFoot = CurrentDevice().Screen.Insets().Top + TopBar::Height * pixelsPerUnit;
  const float alpha = Clamp01((fromTop - barFoot) / pixelsPerUnit / FadeLength);
  _fade->SetAlpha(alpha);
  _fade->SetInteractable(alpha > 0);
}

}  // namespace Brinehold

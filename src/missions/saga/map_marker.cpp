#include "missions/saga/map_marker.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "platform/device.h"
#include "shell/hud/top_bar.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float FadeLength = 80;  // Beside a bar, in reference units.
// The saga's bar, with its back button, over the margin at the foot of the screen.
constexpr float BottomBarHeight = Theme::ScreenMargin + Theme::ButtonHeight;

}  // namespace

Object& MapMarker::Pin(Object& place, Vec3 offset, const std::function<void(Kit&)>& contents,
                       AtTheEdge edge) {
  MapMarker& marker = Spawn<MapMarker>(&place);
  marker._offset = offset;
  marker._edge = edge;
  Object& pin = marker.GetObject();
  pin.SetLocalPosition(offset);
  Kit ui{pin};
  const auto canvas = ui.WorldCanvas(1, [&] { contents(ui); });
  marker._board = canvas->GetRect();
  marker._fade = canvas.GetObject().Add<Ui::CanvasGroup>();
  return pin;
}

void MapMarker::LateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;

  Object& pin = GetObject();
  pin.SetLocalPosition(_offset);
  const Object& lens = camera->GetObject();
  const float depth = std::max(glm::dot(pin.Position() - lens.Position(), lens.Forward()), camera->NearClip);
  const float metresSeen = 2 * depth * std::tan(glm::radians(camera->FieldOfView / 2));
  const Vec2 screen = camera->PixelSize();
  const float pixelsPerUnit = Ui::CanvasScaler{}.ScaleFor(screen);
  pin.SetLocalScale(metresSeen * pixelsPerUnit / screen.y);
  pin.SetRotation(lens.Rotation());
  if (_edge == AtTheEdge::Stays) KeepOnScreen(*camera, metresSeen / screen.y, pixelsPerUnit);
  FadeUnderBars(*camera, pixelsPerUnit);
}

// While its place is in sight, a sign slides along the edge of the screen rather than be cut off by it.
void MapMarker::KeepOnScreen(const Camera& camera, float metresPerPixel, float pixelsPerUnit) {
  Object& pin = GetObject();
  const float width = camera.PixelSize().x;
  const float place = camera.WorldToScreen(pin.Parent()->Position()).x;
  if (place < 0 || place > width) return;
  const float middle = camera.WorldToScreen(pin.Position()).x;
  const float halfWidth = (_board->Size().x / 2 + Theme::SmallGap) * pixelsPerUnit;
  const float shift = std::max(halfWidth - middle, 0.0f) - std::max(middle + halfWidth - width, 0.0f);
  if (shift != 0) pin.SetPosition(pin.Position() + camera.GetObject().Right() * (shift * metresPerPixel));
}

// A marker fades away as it slides under the top bar or the bottom one, rather than showing between their
// chips. It is gone by the time its middle reaches the edge of the bar.
void MapMarker::FadeUnderBars(const Camera& camera, float pixelsPerUnit) {
  const float height = camera.PixelSize().y;
  const auto insets = CurrentDevice().Screen.Insets();
  const float fromTop = height - camera.WorldToScreen(GetObject().Position()).y;
  const float topBarFoot = insets.Top + TopBar::Height * pixelsPerUnit;
  const float bottomBarHead = height - insets.Bottom - BottomBarHeight * pixelsPerUnit;
  const float room = std::min(fromTop - topBarFoot, bottomBarHead - fromTop);
  const float alpha = Clamp01(room / pixelsPerUnit / FadeLength);
  _fade->SetAlpha(alpha);
  _fade->SetInteractable(alpha > 0);
}

}  // namespace Brinehold

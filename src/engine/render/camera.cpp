/*
 * Converts points between world, viewport and screen space, and builds the View that drawing and
 * culling use. Both rest on SpreadAt, so a converted point lands where the projection matrix draws
 * it. The screen conversions go through the viewport ones, scaled by PixelSize. Nothing is cached
 * here: a change to the object or to a public field shows at the next call.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "platform/device.h"

namespace Engine {
namespace {

// A point beside the lens is far off the screen, not at infinity.
constexpr float LeastDepth = 1e-4f;

}  // namespace

Ref<Camera> Camera::Main() { return World::Get<Renderer>().MainCamera(); }

Vec2 Camera::PixelSize() const {
  if (TargetTexture) return TargetTexture->Size();
  const IScreen& screen = CurrentDevice().Screen;
  // At least one pixel each way, since SpreadAt divides by the height.
  return {std::max(screen.Width(), 1), std::max(screen.Height(), 1)};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::inverse(GetObject().Rotation()) * (point - GetObject().Position());
  // In perspective the spread is negative behind the camera, so x and y come out mirrored there;
  // check the sign of z before using them.
  const Vec2 spread = SpreadAt(std::abs(local.z) < LeastDepth ? LeastDepth : local.z);
  return {Vec2(local) / spread * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.0f - 1.0f) * SpreadAt(point.z), point.z);
  return GetObject().Position() + GetObject().Rotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Two depths under one pixel give the direction in both projections: rays fan out in perspective
  // and run parallel in orthographic.
  const Vec3 origin = ScreenToWorld({point, NearClip});
  return {origin, Normalized(ScreenToWorld({point, FarClip}) - origin)};
}

bool Camera::Sees(const Bounds& bounds) const { return GetView().Volume.Touches(bounds); }

View Camera::GetView() const {
  const Object& object = GetObject();
  View view{.Position = object.Position(),
            .Right = object.Right(),
            .Up = object.Up(),
            .Forward = object.Forward(),
            .Size = PixelSize(),
            .FarClip = FarClip,
            .CullingMask = CullingMask};
  view.Spread = SpreadAt(view.FocusDistance());

  const Vec2 edge = SpreadAt(NearClip);
  const Mat4 projection = OrthographicSize
                              ? glm::orthoLH_NO(-edge.x, edge.x, -edge.y, edge.y, NearClip, FarClip)
                              : glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, NearClip, FarClip);
  view.ViewProjection =
      projection * glm::translate(glm::mat4_cast(glm::inverse(object.Rotation())), -view.Position);
  // Taken from the finished matrix, so it must come after it.
  view.Volume = Frustum(view.ViewProjection);
  return view;
}

void Camera::OnEnable() { World::Get<Renderer>().Add(*this); }

void Camera::OnDisable() { World::Get<Renderer>().Remove(*this); }

Vec2 Camera::SpreadAt(float distance) const {
  // An orthographic size replaces the height at every distance. The width follows the aspect: a
  // half height of 5 on 1920 by 1080 pixels gives about 8.89.
  const float height = OrthographicSize.value_or(std::tan(FieldOfView * DegreesToRadians / 2) * distance);
  const Vec2 size = PixelSize();
  return {height * size.x / size.y, height};
}

}  // namespace Engine

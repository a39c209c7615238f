/*
 * Finds what lies under a screen point by sending a ray through each canvas and testing the
 * rectangles that the walk visits. World canvases come before screen canvases, and a later hit
 * lies on top. PickInterface therefore keeps the last hit, while RaycastAll reverses the list.
 * Pick turns to the colliders only when the interface was not hit.
 */
#include "engine/ui/picking.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/canvas_walk.h"

namespace Engine::Ui {
namespace {

// Where the line meets the rectangle's plane, in the rectangle's units. None if that is edge on or shrunk
// away.
std::optional<Vec2> LocalPoint(const Rect& rect, const Ray& ray) {
  const Mat4& toWorld = rect.GetObject().LocalToWorld();
  const Vec3 across{toWorld[0]};
  const Vec3 up{toWorld[1]};
  const Vec3 fromOrigin = ray.Origin - Vec3{toWorld[3]};
  // Solves fromOrigin + t * Direction = x * across + y * up by cross products, in which t drops
  // out. With across (2, 0, 0), up (0, 2, 0) and a ray along Z from (6, 4) relative to the
  // rectangle's origin, facing is 4, x is 12 / 4 = 3 and y is 8 / 4 = 2.
  const float facing = glm::dot(glm::cross(across, up), ray.Direction);
  if (facing == 0) return std::nullopt;
  return Vec2{glm::dot(glm::cross(fromOrigin, up), ray.Direction),
              glm::dot(glm::cross(across, fromOrigin), ray.Direction)} /
         facing;
}

template <typename OnHit>
void HitCanvas(const Canvas& canvas, Vec2 point, const Ray& ray, OnHit& onHit) {
  CanvasWalk::Run(canvas, [&](Rect& rect, const Inherited& inherited) {
    // The clip is in pixels and so takes the screen point; the rectangle's bounds take the local
    // one.
    if (!inherited.BlocksPointer || !inherited.Clip.Bounds.Contains(point)) return false;
    // Still true, because children of a rectangle that catches nothing may catch the pointer
    // themselves.
    if (!rect.CatchesPointer()) return true;
    const std::optional<Vec2> local = LocalPoint(rect, ray);
    if (local && rect.LastBounds().Contains(*local)) onHit(rect.GetObject());
    return true;
  });
}

// Bottommost first.
template <typename OnHit>
void ForEachHit(Vec2 point, OnHit onHit) {
  CanvasSystem& canvases = World::Get<CanvasSystem>();
  // Without a main camera the world canvases are passed over, but the screen canvases are still
  // tested.
  if (const Ref<Camera> main = Camera::Main()) {
    for (const Canvas* canvas : canvases.WorldCanvases(main->GetView())) {
      const Camera& camera = canvas->Root().EventCamera ? *canvas->Root().EventCamera : *main;
      HitCanvas(*canvas, point, camera.ScreenPointToRay(point), onHit);
    }
  }
  for (const Canvas* canvas : canvases.ScreenCanvases()) HitCanvas(*canvas, point, Ray{{point, 0}}, onHit);
}

}  // namespace

std::vector<Hit> RaycastAll(Vec2 point) {
  std::vector<Hit> hits;
  ForEachHit(point, [&](Object& object) { hits.push_back({object, object.Layer()}); });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Ref<Object> PickInterface(Vec2 point) {
  Object* topmost = nullptr;
  ForEachHit(point, [&](Object& object) { topmost = &object; });
  return topmost;
}

Ref<Object> Pick(Vec2 point) {
  if (Ref<Object> element = PickInterface(point)) return element;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  // A collider's layer has to be in all three masks to be hit.
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), Physics::FarthestRay,
                                    Physics::RaycastLayers & camera->CullingMask & camera->TouchMask);
  return hit ? &hit->Target->GetObject() : nullptr;
}

bool IsPointerOverInterface() { return IsOverInterface(Input::PointerPosition()); }

}  // namespace Engine::Ui

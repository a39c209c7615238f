/*
 * Draws a target area as a wash, a rim and a pulsing band. Assemble builds them once and hides
 * them; SetTarget only stores the place and size, and LateUpdate applies both in each frame while
 * the object is active.
 */
#include "missions/sea/arena/area_indicator.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/time.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float YOffset = 0.1f;
constexpr float RimStart = 0.9f;  // Shares of the radius.
constexpr float PulseStart = 0.8f;
constexpr float WashInnerAlpha = 0.5f;
constexpr double PulseSeconds = 0.6;

}  // namespace

void AreaIndicator::Assemble() {
  // The outer radius is 1, so scaling the whole object by _radius gives the band its true size.
  const auto addBand = [&](float innerRadius, float innerAlpha, float opacity) -> Object& {
    const auto band = std::make_shared<Mesh>(MeshShapes::Ring(innerRadius, 1, MeshShapes::Round, innerAlpha));
    return Spawn<MeshRenderer>(&GetObject(), band, Material::Mark(_indicatorColor.WithAlpha(opacity)))
        .GetObject();
  };
  addBand(0, WashInnerAlpha, _indicatorColor.A);
  addBand(RimStart, 1, 1);
  _pulse = addBand(PulseStart, 0, 1);
  Hide();
}

void AreaIndicator::SetTarget(Vec3 position, float radius) {
  _targetPosition = position;
  _radius = radius;
  SetActive(true);
}

void AreaIndicator::LateUpdate() {
  GetObject().SetPosition(_targetPosition + Axis::Up * YOffset);
  GetObject().SetLocalScale({_radius, 1, _radius});
  // The band shrinks towards the centre and then starts again at full size: 0.15 seconds into a
  // 0.6 second cycle its scale is 0.75.
  _pulse->SetLocalScale(1 - static_cast<float>(std::fmod(Time::Now(), PulseSeconds) / PulseSeconds));
}

}  // namespace Brinehold

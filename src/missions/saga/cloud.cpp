/*
 * Picks a random cloud model for its object and swings it sideways about a fixed home. Setup
 * stores that home, and each Update works out the position afresh from it and the clock, so the
 * cloud can't wander off over time.
 */
#include "missions/saga/cloud.h"

#include <array>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "state/util/randomizer.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr std::array Shapes{"props/cloud_1", "props/cloud_2", "props/cloud_3"};

constexpr float DriftMetres = 2;
// A full swing to and fro takes 2π / 0.45, about 14 seconds.
constexpr double DriftRadiansPerSecond = 0.45;

}  // namespace

void Cloud::Assemble() { AddModel(GetObject(), Randomizer::GetRandomElement(Shapes)); }

void Cloud::Setup(Vec3 localPosition, float scale, const std::shared_ptr<Material>& material) {
  _home = localPosition;
  GetObject().SetLocalPosition(localPosition);
  GetObject().SetLocalScale(scale);
  GetObject().Get<MeshRenderer>()->SetMaterial(material);
}

void Cloud::Update() {
  const double phase = Time::Now() * DriftRadiansPerSecond + _home.z;  // No two in step.
  GetObject().SetLocalPosition(_home + Axis::Right * (DriftMetres * static_cast<float>(std::sin(phase))));
}

}  // namespace Brinehold

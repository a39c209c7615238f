/*
 * Films one ship at a time into the texture of RenderManager. Assemble sets up the camera, the
 * scenery and an empty holder for the ship; StartShowingTheRender then swaps the ship in that
 * holder. LoadVisual scales the new ship before AdjustCamera frames it by its bounds.
 */
#include "screens/ship/ship_renderer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "screens/ship/render_manager.h"
#include "shell/ship/ship_model.h"

namespace Brinehold {
namespace {

using Engine::Vec3;

// Beyond the sight of the scene's camera, as the scene is beyond the sight of this one.
constexpr Vec3 StagePlace{4000, 0, -2000};
constexpr float FarClip = 1500;
constexpr float FieldOfView = 54;

// The swell and the camera's lift are in metres of the stage, where everything is larger than life.
constexpr float StageScale = 8;
constexpr float ShipHeading = 122;
constexpr Swell PreviewSwell{.BobbingSpeed = 1,
                             .BobbingAmount = 1,
                             .RotationSpeedX = 2,
                             .RotationAmountX = 2,
                             .RotationSpeedZ = 1,
                             .RotationAmountZ = 1.4f};
constexpr float DistanceInShipDepths = 1.8f;
constexpr float CameraLift = 7;

const struct {
  const char* Model;
  Vec3 Place;
  float Scale;
} Scenery[] = {
    {"arena/palms", {-150, 0, 190}, 3.2f},
    {"arena/sea_stacks", {165, 0, 210}, 3.4f},
    {"props/buoy", {74, 0, 56}, 5},
};

}  // namespace

void ShipRenderer::Assemble() {
  GetObject().SetPosition(StagePlace);
  _camera = Engine::Spawn<Engine::Camera>(&GetObject());
  _camera->FieldOfView = FieldOfView;
  _camera->FarClip = FarClip;
  _shipPosition = GetObject().CreateChild("ShipPosition");
  _shipPosition->SetLocalRotation(Engine::Euler(0, ShipHeading, 0));
  for (const auto& prop : Scenery) {
    Engine::Object& model = Engine::SpawnModel(prop.Model, &GetObject());
    model.SetLocalPosition(prop.Place);
    model.SetLocalScale(prop.Scale);
  }
}

void ShipRenderer::StartShowingTheRender(const std::string& shipId) {
  // Fetched anew at each showing, because SetRenderTexture replaces the texture object and the
  // camera would keep filming into the old one.
  _camera->TargetTexture = RenderManager::Instance().GetRenderTexture();
  SetActive(true);
  // Without this the ships shown before would stay in the holder, inside the new one.
  _shipPosition->DestroyChildren();
  LoadVisual(shipId);
}

void ShipRenderer::LoadVisual(const std::string& shipId) {
  auto& ship = Engine::Spawn<ShipModel>(_shipPosition.Get(), PreviewSwell);
  ship.Show(shipId);
  // The scale must be set before AdjustCamera, which measures the ship at its final size.
  ship.Model().SetLocalScale(StageScale);
  AdjustCamera(ship.Model());
}

void ShipRenderer::AdjustCamera(const Engine::Object& ship) {
  const auto renderer = ship.Get<Engine::MeshRenderer>();
  // With nothing to measure, the camera stays where the last ship left it.
  if (!renderer) return;
  const Engine::Bounds bounds = renderer->GetBounds();
  const Vec3 center = bounds.Center();
  const Vec3 size = bounds.Size();

  Engine::Object& lens = _camera->GetObject();
  // For a ship centred at y 5 and z -2000, 12 high and 20 deep, the lens goes to y 17 and z -2036,
  // since 20 * 1.8 = 36. Its x is kept.
  lens.SetPosition({lens.Position().x, center.y + size.y, center.z - size.z * DistanceInShipDepths});
  lens.LookAt(center);
  // Lifted after LookAt, so the lens keeps its angle and the ship sits lower in the picture.
  // Lifting it first would only tilt the view more.
  lens.SetPosition(lens.Position() + Engine::Axis::Up * CameraLift);
}

}  // namespace Brinehold

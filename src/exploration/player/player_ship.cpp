#include "exploration/player/player_ship.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "exploration/player/foam_trail_effect.h"
#include "state/data/common_game_assets.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"
#include "state/util/constants.h"
#include "state/util/helmforge_constants.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {
namespace {

using namespace Engine;
namespace Layers = HelmforgeConstants::Layers;

constexpr float TurnRate = 4;  // The share of a turn that the hull makes up in a second.
constexpr float RollDegrees = 3;
constexpr float PitchDegrees = 1.5f;
constexpr double RollRate = 1.3;  // Radians a second.
constexpr double PitchRate = 0.9;

ShipService& Ships() { return GameServicesManager::Instance().GetShipService(); }

float Swell(double rate) { return static_cast<float>(std::sin(Time::Now() * rate)); }

}  // namespace

void PlayerShip::Assemble() {
  GetObject().SetLayer(Layers::PlayerShip);
  _hull = GetObject().CreateChild("Hull");
  _hull->SetLocalScale(MapScale);
  _collider = GetObject().Add<BoxCollider>();
  _collider->IsTrigger = true;
  _collider->SetEnabled(false);
}

Routine PlayerShip::LoadSelectedShip() {
  co_await NextFrame{};
  _shownHeading = EulerAngles(GetObject().Rotation()).y;
  if (const ShipPreset* preset = CommonGameAssets::GetShipPreset(Ships().GetCurrentSelectedShipId())) {
    LoadVisual(preset->ShipPrefabReference, *_hull, [this] { OnShipLoaded(); });
  }
}

void PlayerShip::OnShipLoaded() {
  SetVisualLayer(Layers::PlayerShip);
  GetVisualComponent<MeshRenderer>()->SetPaint(
      "Hull", HelperExtensions::ToColor(Ships().GetShip().ShipBodyColor(), Constants::Brown));
  _foamTrailEffect = CurrentVisual()->Add<FoamTrailEffect>();
  std::tie(_collider->Center, _collider->Size) = GetBoxColliderSize();
  SetColliderActive(true);
}

// The course jumps with every fix; the hull swings round after it, and rides the swell.
void PlayerShip::LateUpdate() {
  const float course = EulerAngles(GetObject().Rotation()).y;
  _shownHeading += DeltaAngle(_shownHeading, course) * Clamp01(TurnRate * Time::Delta());
  _hull->SetRotation(Euler(PitchDegrees * Swell(PitchRate), _shownHeading, RollDegrees * Swell(RollRate)));
}

void PlayerShip::SetColliderActive(bool isActive) { _collider->SetEnabled(isActive); }

void PlayerShip::SetFoamTrailEffectVisibility(bool isVisible) {
  if (!_foamTrailEffect) return;
  if (isVisible) {
    _foamTrailEffect->Show();
  } else {
    _foamTrailEffect->Hide();
  }
}

}  // namespace Brinehold

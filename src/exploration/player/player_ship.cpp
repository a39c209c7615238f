/*
 * Separates the ship's course from its look: the object itself turns at once and carries the
 * trigger, while the hull beneath it, with model and foam, swings round later. The trigger is
 * fitted at assembly and again whenever the model changes.
 */
#include "exploration/player/player_ship.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "exploration/mini_games/fishing/fish_rod_position_controller.h"
#include "exploration/objects/visual_loader.h"
#include "exploration/player/foam_trail_effect.h"
#include "shell/ship/ship_model.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float TurnRate = 4;  // The share of a turn that the hull makes up in a second.

}  // namespace

void PlayerShip::Assemble() {
  GetObject().SetLayer(HelmforgeConstants::Layers::PlayerShip);
  _hull = GetObject().CreateChild("Hull");
  _hull->SetLocalScale(MapScale);
  _model = _hull->Add<ShipModel>();
  _hull->Add<FishRodPositionController>(*_model);
  _foamTrailEffect = _hull->Add<FoamTrailEffect>();
  _collider = GetObject().Add<BoxCollider>();
  _collider->IsTrigger = true;
  _model->OnModelChanged.Subscribe(*this, &PlayerShip::FitCollider);
  FitCollider();
}

// Starting from the real course keeps the hull from swinging out of NoRotation in its first
// frames.
void PlayerShip::Start() { _shownRotation = GetObject().Rotation(); }

void PlayerShip::FitCollider() {
  // The measured shapes include the hull's scale, which the collider, sitting on the hull's
  // parent, does not inherit.
  const ColliderSizeHandler::Shapes shapes = MeasureModel(_model->Model());
  _collider->Center = shapes.BoxOffset;
  _collider->Size = shapes.BoxSize;
}

// The course jumps with every fix; the hull swings round after it.
void PlayerShip::LateUpdate() {
  // A frame of 0.05 seconds makes up 4 * 0.05 = 0.2 of the rest, so 90 degrees shrink to 72. The
  // clamp keeps a frame longer than a quarter of a second from overshooting.
  _shownRotation = Slerp(_shownRotation, GetObject().Rotation(), Clamp01(TurnRate * Time::Delta()));
  _hull->SetRotation(_shownRotation);
}

void PlayerShip::SetColliderActive(bool isActive) { _collider->SetEnabled(isActive); }

void PlayerShip::SetFoamTrailEffectVisibility(bool isVisible) {
  if (isVisible) {
    _foamTrailEffect->Show();
  } else {
    _foamTrailEffect->Hide();
  }
}

}  // namespace Brinehold

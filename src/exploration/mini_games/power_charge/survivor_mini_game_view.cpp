/*
 * Shows a raft being hauled to the ship on a rope. RunView brings out the rope, and its being
 * active is also the switch that lets UpdateView work; both endings put it away before the base
 * view acts them out. Each UpdateView moves the raft, rebuilds the rope to fit, and reports
 * whether the ship is close enough.
 */
#include "exploration/mini_games/power_charge/survivor_mini_game_view.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particle_system.h"
#include "engine/render/wake.h"
#include "engine/scene/time.h"
#include "exploration/animations/animations_manager.h"
#include "exploration/animations/survivor_animation.h"
#include "exploration/mini_games/hanging_curve.h"
#include "exploration/mini_games/mini_game_hud.h"
#include "shell/effects/particle_effects.h"
#include "shell/kit/theme.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

const Vec3 RaftEnd{0, 0.5f, 1.8f};
const Vec3 ShipEnd{0, 2.2f, -1.5f};  // From the ship's origin, to its rail.
constexpr float RopeRadius = 0.13f;
constexpr float SlackSag = 1.8f;
constexpr float TautenRate = 4;

}  // namespace

void SurvivorMiniGameView::Assemble() {
  MiniGameView::Assemble();
  Focus().Add<Wake>();
  // Empty at first and rebuilt by each working UpdateView, hence the usage for changing data.
  _ropeMesh = std::make_shared<Mesh>(Geometry{}, VertexArray::Usage::Changing);
  _rope = GetObject().CreateChild("TowRope");
  _rope->SetActive(false);
  _rope->Add<MeshRenderer>(_ropeMesh, Material::Lit(Theme::CardLip));

  _spray = ParticleEffects::Spray(_rope->CreateChild("Spray"));
  _spray->GetObject().SetLocalPosition(Flattened(RaftEnd));
}

MiniGameActivityAnimation& SurvivorMiniGameView::AddAnimation(Object& model) {
  return model.Add<SurvivorAnimation>(Focus());
}

void SurvivorMiniGameView::RunView() {
  _rope->SetActive(true);
  // A pull without power moves nothing, but gives the rope its first shape.
  UpdateView(0);
}

bool SurvivorMiniGameView::UpdateView(float power) {
  if (!_rope->IsActive()) return false;
  Object& raft = GetObject();
  // The stage's spot faces the ship, so forward in its space is towards it.
  raft.SetLocalPosition(raft.LocalPosition() + Axis::Forward * power * BaseRescueSpeed * Time::Delta());

  // Taken after the move and in the raft's own space, in which the rope's mesh is built. The
  // distance below is thus in the raft's units and not the world's.
  const Vec3 ship = raft.InverseTransformPoint(playerTransform->Position());
  // The rope tightens gradually when the power jumps between zones. A tension of 0.5 leaves a sag
  // of 0.9, and a tension of 1 leaves none.
  _tension = Lerp(_tension, power, TautenRate * Time::Delta());
  _ropeMesh->SetGeometry(
      MeshShapes::Tube(HangingCurve(RaftEnd, ship + ShipEnd, SlackSag * (1 - _tension)), RopeRadius));
  // Full power is what the controller gives for the green zone, so the spray marks it.
  _spray->SetEmitting(power >= 1);
  return glm::length(ship) < DistanceFromShipToRescue;
}

void SurvivorMiniGameView::OnSuccess(Action onCompleted) {
  // Takes the spray along, as that is the rope's child.
  _rope->SetActive(false);
  GeneralServicesManager::Sounds().PlayMiniGameStepSuccessSfx();
  MiniGameHud::AnnounceWin("Rescued!");
  MiniGameView::OnSuccess(std::move(onCompleted));
}

void SurvivorMiniGameView::OnFail(Action onCompleted) {
  _rope->SetActive(false);
  GeneralServicesManager::Sounds().PlayMiniGameStepFailSfx();
  MiniGameHud::AnnounceLoss("Swept away!");
  MiniGameView::OnFail(std::move(onCompleted));
}

void SurvivorMiniGameView::Release() {
  // The position has to be read before the base class destroys the object.
  AnimationsManager::ShowWhitePuffEffect(Focus().Position());
  MiniGameView::Release();
}

}  // namespace Brinehold

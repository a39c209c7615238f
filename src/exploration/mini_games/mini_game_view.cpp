/*
 * Puts an activity's model on the stage and acts out the end of its game. InitView loads the model
 * below a scaled and turned mount, and Setup hangs the view on the stage's spot. Both endings pass
 * through End, which gives the chosen animation a closing action that releases the view and then
 * tells the caller.
 */
#include "exploration/mini_games/mini_game_view.h"

#include "exploration/animations/boat_drift.h"
#include "exploration/animations/mini_game_activity_animation.h"
#include "exploration/objects/visual_loader.h"
#include "shell/effects/particle_effects.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

// Half a turn away from the ship, and 15 degrees more.
constexpr float FacingTheCamera = 195;  // Degrees from facing the ship.

}  // namespace

void MiniGameView::Assemble() {
  GetObject().SetLayer(HelmforgeConstants::Layers::MiniGameView);
  _visualLoader = GetObject().Add<VisualLoader>();
  _visualContainer = GetObject().CreateChild("Visuals");
}

void MiniGameView::InitView(const std::string& visualReference) {
  Object& mount = _visualContainer->CreateChild("Mount");
  mount.SetLocalScale(_modelScale);
  mount.SetLocalRotation(Euler(0, FacingTheCamera, 0));
  ParticleEffects::Ripples(mount.CreateChild("Ripples"));

  Object& swell = Spawn<BoatDrift>(&mount, BoatDrift::Flotsam()).GetObject();
  _visualLoader->LoadVisual(visualReference, swell, [this] {
    // The stage's touch mask goes by layer, so the loaded model has to take over the view's.
    _visualLoader->SetVisualLayer(GetObject().Layer());
    activityAnimation = AddAnimation(*_visualLoader->CurrentVisual());
  });
}

void MiniGameView::Setup(Object& spot, Object& player) {
  playerTransform = player;
  GetObject().SetParent(&spot);
}

void MiniGameView::OnSuccess(Action onCompleted) {
  End(&MiniGameActivityAnimation::RunSuccessAnimation, std::move(onCompleted));
}

void MiniGameView::OnFail(Action onCompleted) {
  End(&MiniGameActivityAnimation::RunFailAnimation, std::move(onCompleted));
}

void MiniGameView::End(void (MiniGameActivityAnimation::*animation)(Action), Action onCompleted) {
  // The closure holds the callback itself, so it does not need the view's members after Release.
  // It calls it unchecked, so an ending must be given a callback that is set.
  const Action leave = [this, onCompleted = std::move(onCompleted)] {
    Release();
    onCompleted();
  };
  if (activityAnimation) {
    (*activityAnimation.*animation)(leave);
  } else {
    // Without a model there is nothing to wait for: the view is released and the callback runs
    // before OnSuccess or OnFail returns.
    leave();
  }
}

void MiniGameView::Release() { Destroy(GetObject()); }

}  // namespace Brinehold

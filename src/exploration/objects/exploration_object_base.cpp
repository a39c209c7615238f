/*
 * Runs the common life of a tappable map object: a hidden container waits for its model, the
 * model's size decides the collider, and the collider's enabled flag doubles as the interactable
 * state. LoadVisual fits the collider before the container shrinks for its entrance, and
 * UnloadVisual restores full scale so that the next fit starts from the same size. Separately,
 * SetupActivity starts a distance watch, which TrackActivityVisibility polls until the target is
 * forgotten.
 */
#include "exploration/objects/exploration_object_base.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "exploration/objects/visual_loader.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/constants.h"
#include "state/util/scenebit_extensions.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float SurfacingSeconds = 0.6f;
constexpr float SurfacingStartScale = 0.3f;

}  // namespace

bool ExplorationObjectBase::AreActivitiesInteractive() {
  const ExplorationService& exploration = GameServicesManager::Instance().GetExplorationService();
  return exploration.IsWalkingExplorationModeSelected() ||
         (exploration.IsCarExplorationModeSelected() &&
          exploration.CurrentCarExplorationState() == CarExplorationState::Stop);
}

void ExplorationObjectBase::Assemble() {
  _visualLoader = GetObject().Add<VisualLoader>();
  _visualsContainer = GetObject().CreateChild("Visuals");
  _visualsContainer->SetLocalScale(_visualScale);
  _visualsContainer->SetActive(false);
}

bool ExplorationObjectBase::IsVisible() const { return static_cast<bool>(_visualLoader->CurrentVisual()); }

void ExplorationObjectBase::SetupActivity(Object& distanceTarget) {
  DistanceTarget = distanceTarget;
  _lastDistanceCheckTime = Time::UnscaledNow();
  SetActivityLayer();
}

void ExplorationObjectBase::TrackActivityVisibility() {
  // The wait must be exceeded, not just reached, and SetupActivity stamps the time, so a new
  // target is not judged at once. Unscaled time keeps the watch going when the game's time is
  // slowed or stopped.
  if (!DistanceTarget || Time::UnscaledNow() <= _lastDistanceCheckTime + Constants::TenSeconds) return;
  _lastDistanceCheckTime = Time::UnscaledNow();
  if (IsFarEnoughToTarget(VisibilityDistance)) OnActivityVisibilityReached();
}

// A missing target gives false here and in IsFarEnoughToTarget, so neither can serve as the
// negation of the other.
bool ExplorationObjectBase::IsCloseEnoughToTarget(float distance) const {
  return DistanceTarget &&
         ScenebitExtensions::IsCloseEnoughToTarget(GetObject(), DistanceTarget->Position(), distance);
}

bool ExplorationObjectBase::IsFarEnoughToTarget(float distance) const {
  return DistanceTarget &&
         ScenebitExtensions::IsFarEnoughToTarget(GetObject(), DistanceTarget->Position(), distance);
}

void ExplorationObjectBase::ForgetDistanceTarget() {
  DistanceTarget = nullptr;
  _lastDistanceCheckTime = 0;
}

void ExplorationObjectBase::LoadVisual(const std::string& visualKey, Action callback) {
  // If a model is already there or on its way, VisualLoader ignores this call and the callback is
  // dropped with it.
  _visualLoader->LoadVisual(visualKey, *_visualsContainer, [this, callback = std::move(callback)] {
    // Measuring comes first, while the container still has its full scale. With a _visualScale of
    // 2, shrinking first would measure at 0.6 and leave a collider less than a third of the proper
    // size.
    InitCollider();
    _visualLoader->SetVisualLayer(GetObject().Layer());
    _visualsContainer->SetLocalScale(_visualScale * SurfacingStartScale);
    _visualsContainer->SetActive(true);
    Tweens::Scale(*_visualsContainer, _visualScale, SurfacingSeconds).SetEase(Ease::OutBack);
    SetInteractionState(true);
    if (callback) callback();
  });
}

void ExplorationObjectBase::UnloadVisual() {
  SetInteractionState(false);
  // The next model is measured at full size.
  Tweens::KillAll(*_visualsContainer);
  _visualsContainer->SetLocalScale(_visualScale);
  _visualsContainer->SetActive(false);
  _visualLoader->UnloadVisual();
}

void ExplorationObjectBase::InitCollider() {
  if (_colliderType == ActivityColliderType::Sphere) {
    auto& sphere = GetObject().GetOrAdd<SphereCollider>();
    std::tie(sphere.Center, sphere.Radius) = _visualLoader->GetSphereColliderSize();
    _activityCollider = sphere;
  } else {
    auto& box = GetObject().GetOrAdd<BoxCollider>();
    std::tie(box.Center, box.Size) = _visualLoader->GetBoxColliderSize();
    _activityCollider = box;
  }
  _activityCollider->IsTrigger = true;
}

void ExplorationObjectBase::SetInteractionState(bool isInteractable) {
  // A request to enable is refused without a model, and before the first InitCollider there is no
  // collider to switch.
  if (_activityCollider) _activityCollider->SetEnabled(isInteractable && _visualLoader->CurrentVisual());
}

bool ExplorationObjectBase::IsInteractable() const {
  return _activityCollider && _activityCollider->IsEnabled();
}

void ExplorationObjectBase::Release() {
  ForgetDistanceTarget();
  UnloadVisual();
  Destroy(GetObject());
}

}  // namespace Brinehold

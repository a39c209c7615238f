/*
 * Carries an activity from set-up through its click to its release, with the events raised before
 * Release clears their subscribers.
 */
#include "exploration/activities/random_exploration_activity.h"

#include "state/util/helmforge_constants.h"

namespace Brinehold {

void RandomExplorationActivity::OnCreated(Engine::Vec3 position, Engine::Object& currentTarget, int tier) {
  // Only the address is kept, so the preset must outlive the activity.
  _preset = &LoadActivityPreset(tier);
  SetupActivity(currentTarget);
  GetObject().SetPosition(position);
}

void RandomExplorationActivity::SetActivityLayer() {
  GetObject().SetLayer(HelmforgeConstants::Layers::ExplorationActivity);
}

void RandomExplorationActivity::OnPointerClick(const Engine::Ui::Pointer&) {
  if (AreActivitiesInteractive()) OnActivityClicked();
}

void RandomExplorationActivity::OnActivityClicked() {
  // Switched off before the event, so that a handler can switch it on again.
  SetInteractionState(false);
  OnClicked.Raise(*this);
}

void RandomExplorationActivity::ActivityCompleted() {
  OnCompleted.Raise(*this);
  Release();
}

void RandomExplorationActivity::Release() {
  OnClicked.Clear();
  OnCompleted.Clear();
  ExplorationObjectBase::Release();
}

}  // namespace Brinehold

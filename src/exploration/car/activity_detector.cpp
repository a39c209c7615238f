/*
 * Puts a trigger sphere around its object and tells each activity that enters it that it was
 * found, provided the car is driving. Setup has to be called to switch it on.
 */
#include "exploration/car/activity_detector.h"

#include "engine/physics/collider.h"
#include "exploration/objects/car_exploration_activity.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

namespace Layers = HelmforgeConstants::Layers;

// Needs both the car mode and its Drive state; the mode alone also covers the other states.
bool IsDriving() {
  const ExplorationService& exploration = GameServicesManager::Instance().GetExplorationService();
  return exploration.IsCarExplorationModeSelected() &&
         exploration.CurrentCarExplorationState() == CarExplorationState::Drive;
}

}  // namespace

void ActivityDetector::Assemble() {
  SetActive(false);
  GetObject().SetLayer(Layers::ActivityDetector);
  auto& trigger = GetObject().Add<Engine::SphereCollider>(Radius);
  // A trigger reports overlaps without pushing anything, so the sphere doesn't block what it
  // meets.
  trigger.IsTrigger = true;
  trigger.OnTriggerEnter.Subscribe(*this, &ActivityDetector::OnTriggerEnter);
}

void ActivityDetector::Setup() { SetActive(IsDriving()); }

void ActivityDetector::OnTriggerEnter(Engine::Collider& other) {
  const int layer = other.GetObject().Layer();
  // A run can end while the map is still there, and nobody calls Setup then.
  if (!IsDriving() || (layer != Layers::ExplorationActivity && layer != Layers::Island)) return;
  // Objects on these layers that don't implement the interface are passed over.
  if (const auto activity = other.GetObject().Get<ICarExplorationActivity>()) {
    activity->OnCarExplorationActivityFound();
  }
}

}  // namespace Brinehold

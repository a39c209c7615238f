/*
 * Runs an island on a point of interest, which may have no record until a tap or a passing car
 * discovers it. Both routes go through TryDiscover, which fills _record and returns it only when
 * it is new, so that the caller can register it in its own way. While the car drives, the model is
 * unloaded and a trigger box takes its place; when the car stops, the box is disabled and the
 * model may load again.
 */
#include "exploration/islands/island.h"

#include "engine/physics/collider.h"
#include "shell/popups/popup_manager.h"
#include "shell/toasts/game_notifications_controller.h"
#include "state/data/common_game_assets.h"
#include "state/model/island_location.h"
#include "state/model/rewards_manager.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/name_generators.h"
#include "state/util/text_extensions.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float IslandWidth = 80;

ExplorationService& Explorations() { return GameServicesManager::Instance().GetExplorationService(); }

}  // namespace

void Island::Assemble() {
  IslandBase::Assemble();
  _passingCollider = GetObject().Add<BoxCollider>(Vec3{IslandWidth});
  _passingCollider->IsTrigger = true;
}

void Island::OnIslandCreated(POILocation point, Vec3 position, Object& distanceTarget, bool showVisuals) {
  _location = std::move(point);
  _record = Explorations().TryGetIslandLocation(_location.LocationId);
  // An undiscovered island gets a random preset here, and TryDiscover later writes the same preset
  // into its record, so the look does not change on discovery.
  _islandPreset = _record ? &_record->GetIslandPreset() : &CommonGameAssets::GetRandomIslandPreset();
  // Must come before OnCreated, which loads the model only if the flag is already set.
  SetShown(showVisuals);
  OnCreated(position, distanceTarget);
  Explorations().OnCarExplorationStateChanged.Subscribe(*this, &Island::OnCarExplorationStateChanged);
}

void Island::SetShown(bool isShown) {
  ShowIslandVisual = isShown;
  // Model and passing collider exclude each other: showing the island disables the box, hiding it
  // enables the box.
  _passingCollider->SetEnabled(!isShown);
}

// A car that stops within sight of the island makes no entry into its sphere, and would never see it.
void Island::OnCarExplorationStateChanged(CarExplorationState state) {
  SetShown(state == CarExplorationState::Stop);
  if (!ShowIslandVisual) {
    UnloadVisual();
  } else if (IsCloseEnoughToTarget(VisibilityRange)) {
    LoadVisual(GetPrefabAssetReference());
  }
}

const std::string& Island::GetPrefabAssetReference() const { return _islandPreset->PrefabAssetReference; }

bool Island::IsIslandOfLocation(const std::string& locationId) const {
  return TextExtensions::EqualsIgnoreCase(_location.LocationId, locationId);
}

std::shared_ptr<IslandLocation> Island::TryDiscover() {
  // Asks the service again, since the point may have been registered after this island was
  // created. Either way _record is set when this method returns.
  _record = Explorations().TryGetIslandLocation(_location.LocationId);
  if (_record) return nullptr;
  const auto record =
      std::make_shared<IslandLocation>(IslandNameGenerator::GenerateIslandName(), _location, *_islandPreset);
  _record = record;
  return record;
}

void Island::OnIslandClicked() {
  // Discovery comes first because the base click reads _record, which is null on an undiscovered
  // island.
  if (const auto record = TryDiscover()) Explorations().RegisterNewIsland(record);
  IslandBase::OnIslandClicked();
}

void Island::ClaimIslandRewards() {
  PopupManager::ShowRewardsView(RewardsManager::GetIslandRewards());
  // Needs a record, so the island must have been discovered before its rewards are claimed.
  Explorations().OnIslandRewardsClaimed(_record->LocationId());
}

void Island::OnCarExplorationActivityFound() {
  // Closes the island to taps once the car has found it; nothing in this method opens it again.
  SetInteractionState(false);
  if (const auto record = TryDiscover()) {
    Explorations().OnIslandFoundDuringCarExploration(record);
    if (auto* toasts = GameNotificationsController::TryGetInstance()) {
      toasts->ShowNotification({IslandDiscoveredNotificationDescription, CommonGameAssets::GetIslandIcon()});
    }
  }

  // Also runs for islands already known: passing by car counts as reaching the destination, and
  // finished passenger quests are completed without a popup.
  ProgressDestinationTask();
  GameServicesManager& services = GameServicesManager::Instance();
  if (!services.GetCompletedPassengersQuest(_record->LocationId()).empty()) {
    services.AutomaticallyCompleteQuestsAndGiveRewards(_record->LocationId());
  }
}

}  // namespace Brinehold

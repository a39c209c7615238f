/*
 * Carries the life of an island from placement to visit. OnCreated places it and starts a range
 * trigger, whose reports load and unload the model, while LateUpdate fades the model when the ship
 * is on top of it. A tap locks the island, advances the destination task and opens the passengers
 * popup if quests have been completed there, then the island popup; UnlockIsland ends the visit.
 * The name, preset, merchant and visit methods read _record without a null test, so a record must
 * exist before they are called.
 */
#include "exploration/islands/island_base.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "exploration/islands/island_popup.h"
#include "exploration/islands/island_visibility_handler.h"
#include "exploration/objects/visual_loader.h"
#include "screens/quests/completed_passengers_quests_popup.h"
#include "screens/quests/task_distance_indicator.h"
#include "shell/kit/tap_feedback.h"
#include "shell/popups/popup_manager.h"
#include "state/data/common_game_assets.h"
#include "state/model/island_location.h"
#include "state/model/quest_node.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/quests_service.h"
#include "state/util/helmforge_constants.h"
#include "state/util/randomizer.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float AshoreMargin = 5;  // Metres from the shore.
constexpr float AshoreOpacity = 0.5f;
constexpr float OpacityPerSecond = 1;

}  // namespace

void IslandBase::Assemble() {
  ExplorationObjectBase::Assemble();
  // The handler gets an object of its own because its trigger sits on a different layer from the
  // island.
  _visibilityHandler = Spawn<IslandVisibilityHandler>(&GetObject());
}

void IslandBase::SetActivityLayer() { GetObject().SetLayer(HelmforgeConstants::Layers::Island); }

void IslandBase::OnCreated(Vec3 position, Object& distanceTarget) {
  // The distance target and the position must be set before InitIslandVisual, which measures how
  // near the ship is.
  SetupActivity(distanceTarget);
  GetObject().SetPosition(position);
  GetObject().SetRotation(Randomizer::GetRandomYRotation());
  InitIslandVisual();
  // The callback and radius are set before the trigger is enabled, so that the first entry is
  // reported with the right range.
  _visibilityHandler->Init([this](bool isVisible) { OnIslandVisibilityChanged(isVisible); }, VisibilityRange);
  _visibilityHandler->Activate();
}

void IslandBase::InitIslandVisual() {
  if (ShowIslandVisual && IsCloseEnoughToTarget(VisibilityDistance)) LoadVisual(GetPrefabAssetReference());
}

void IslandBase::OnIslandVisibilityChanged(bool isVisible) {
  // The trigger keeps reporting while the island is hidden, as during a car drive, so those
  // reports are dropped here.
  if (!ShowIslandVisual) return;
  if (isVisible) {
    LoadVisual(GetPrefabAssetReference());
  } else {
    UnloadVisual();
  }
}

// A player who stands on the very place would have their ship buried in its island, so that grows faint.
void IslandBase::LateUpdate() {
  const Ref<Object>& model = GetVisualLoader().CurrentVisual();
  if (!model) return;
  // The limit follows the size of the loaded model: with a collider size of 40 the fade begins
  // within 45 metres.
  const bool isShipAshore =
      IsCloseEnoughToTarget(GetVisualLoader().GetSphereColliderSize().second + AshoreMargin);
  float& opacity = model->Get<MeshRenderer>()->Tint.A;
  // Moves at most one unit a second, so the change between 1 and 0.5 takes half a second at any
  // frame rate.
  opacity = MoveTowards(opacity, isShipAshore ? AshoreOpacity : 1, OpacityPerSecond * Time::Delta());
}

void IslandBase::Release() {
  // Cleared first, so that a range report arriving after the release cannot load the model again.
  ShowIslandVisual = false;
  ExplorationObjectBase::Release();
}

const std::string& IslandBase::GetPrefabAssetReference() const {
  return GetIslandPreset().PrefabAssetReference;
}

const std::string& IslandBase::GetIslandName() const { return _record->IslandName(); }

const IslandPreset& IslandBase::GetIslandPreset() const { return _record->GetIslandPreset(); }

bool IslandBase::CanVisitIsland() const { return _record->CanVisitIsland(); }

std::string IslandBase::GetTimeToNextVisit() const { return _record->GetTimeToNextVisit(); }

OrderedMap<std::string, int> IslandBase::RequestItems() { return _record->MerchantRequests(); }

void IslandBase::OnRequestCompleted(const std::string& itemId) {
  // The request is changed on the record itself, so the service has to be told that its data is
  // dirty.
  _record->CompleteMerchantRequest(itemId);
  GameServicesManager::Instance().GetExplorationService().SetIsDirty(true);
}

TimeSpan IslandBase::GetTimeToRefresh() {
  // Turns negative once the refresh time has passed.
  return _record->MerchantRequestsRefreshDateTime() - DateTime::Now();
}

void IslandBase::OnPointerClick(const Ui::Pointer&) {
  // A second finger on another island would lock that one for a popup that never comes.
  const bool isVisiting = PopupManager::IsPopupOpened(PopupType::Island) ||
                          PopupManager::IsPopupOpened(PopupType::CompletedPassengersQuests);
  if (AreActivitiesInteractive() && !isVisiting) OnIslandClicked();
}

void IslandBase::OnIslandClicked() {
  PlayTapFeedback();
  // Locks the island against further taps until UnlockIsland is called.
  SetInteractionState(false);
  _isBeingVisited = true;
  // Progress is set before OnIslandVisited asks for completed quests, so a quest finished by this
  // very visit can be among them.
  ProgressDestinationTask();
  OnIslandVisited(_record->LocationId());
}

void IslandBase::ProgressDestinationTask() const {
  GameServicesManager::Instance().GetQuestsService().SetQuestTaskProgress(
      QuestNode::GetDestinationTaskId(_record->LocationId()));
}

void IslandBase::OnIslandVisited(const std::string& locationId) {
  const QuestList quests = GameServicesManager::Instance().GetCompletedPassengersQuest(locationId);
  // The indicator may be absent from the scene, and the visit goes on without it.
  if (const auto indicator = FindFirst<TaskDistanceIndicator>()) indicator->Reached(locationId);

  if (quests.empty()) {
    ShowIslandPopup();
  } else {
    ShowPassengers(quests);
  }
}

void IslandBase::ShowPassengers(const QuestList& quests) {
  PopupManager::Show<CompletedPassengersQuestsPopup>(
      *this, [this, quests](CompletedPassengersQuestsPopup& popup) {
        // The quests are captured by value, as the local list is gone if the popup is set up
        // later. The island popup follows through the callback, so the two are shown in turn.
        popup.Show(quests, CommonGameAssets::GetAllAvatars(), Guarded(*this, [this] { ShowIslandPopup(); }));
      });
}

void IslandBase::ShowIslandPopup() {
  PopupManager::Show<IslandPopup>(*this, [this](IslandPopup& popup) { popup.Show(*this); });
}

void IslandBase::UnlockIsland() {
  _isBeingVisited = false;
  SetInteractionState(true);
}

}  // namespace Brinehold

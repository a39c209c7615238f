/*
 * Runs an island backed by an AnchorLocation: it sets up the record, renames it, pays out a claim
 * and turns part of the model towards the ship. The same record is held twice, as _anchor for the
 * calls made here and as _record for the base class. A claim leads to either a reward or a quest,
 * and is then reported to the exploration service.
 */
#include "exploration/islands/anchor_island.h"

#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "state/data/quest_presets.h"
#include "state/model/island_location.h"
#include "state/model/quests_factory.h"
#include "state/model/rewards_manager.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"
#include "state/services/ship_service.h"
#include "state/util/constants.h"
#include "state/util/randomizer.h"

namespace Brinehold {

using namespace Engine;

void AnchorIsland::OnAnchorIslandCreated(std::shared_ptr<AnchorLocation> anchor, Vec3 position,
                                         Object& distanceTarget) {
  _anchor = std::move(anchor);
  // The record and the visibility flag must be set before OnCreated, which may load the model at
  // once and finds its asset through the record's preset.
  _record = _anchor;
  ShowIslandVisual = true;
  OnCreated(position, distanceTarget);
}

bool AnchorIsland::IsIslandOfLocation(const std::string& locationId) const {
  return _anchor->LocationId() == locationId;
}

void AnchorIsland::ChangeIslandName(const std::string& newName) {
  _anchor->ChangeLocationName(newName);
  GameServicesManager::Instance().GetExplorationService().SetIsDirty(true);
}

void AnchorIsland::ClaimIslandRewards() {
  GameServicesManager& services = GameServicesManager::Instance();
  // A full cabin leads to a reward without a random draw; only with space left does chance choose
  // between reward and quest.
  if (!services.GetShipService().HasSpaceInCabin() || Randomizer::GetRandomDecision()) {
    GiveReward();
  } else {
    GiveQuest();
  }
  // Reported whichever branch ran, even when the reward pool was empty and no popup was shown.
  services.GetExplorationService().OnAnchorRewardClaimed(_anchor->LocationId());
}

void AnchorIsland::GiveReward() {
  std::vector<Reward> pool = RewardsManager::GetAnchorIslandRewardsPool();
  if (pool.empty()) return;
  // Shuffling the local pool and taking its front picks one reward at random.
  CollectionsExtensions::Shuffle(pool);
  PopupManager::ShowRewardsView({pool.front()});
}

void AnchorIsland::GiveQuest() const {
  GameServicesManager& services = GameServicesManager::Instance();
  const std::shared_ptr<Quest> quest =
      QuestsFactory::GenerateQuest(services.GetPlayerService().GetCurrentLevel(), _anchor->LocationId(),
                                   services.GetExcludedDiscoveryQuestTargetIds());
  // The quest is accepted before the popup opens, so the popup only announces it.
  services.OnQuestAccepted(quest);
  InfoPopup::Ask(PopupManager::Instance(),
                 {.Title = Constants::NewQuestPopupTitle,
                  .Message = Constants::GetNewQuestPopupMessage(
                      quest->GetQuestGiver().Name, quest->CurrentQuestPreset().GetTargetDescription(*quest)),
                  .MessageTextAlignment = Text::Alignment::Left});
}

// The great anchor turns to face the ship; the sand that it stands in stays as it is.
void AnchorIsland::Update() {
  if (!IsVisible() || !DistanceTarget) return;
  // The node belongs to a model that loads and unloads with distance, so it is looked up whenever
  // the reference is empty, and the frame is skipped if it is not found.
  if (!_anchorContainer) _anchorContainer = VisualsContainer().Find("Anchor");
  if (!_anchorContainer) return;
  _anchorContainer->SetRotation(
      LookRotation(Flattened(DistanceTarget->Position() - _anchorContainer->Position())));
}

}  // namespace Brinehold

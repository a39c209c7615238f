/*
 * Makes quests whose tasks and rewards a test can count on, where the game's own factory would
 * generate them. Each maker picks a preset from the catalogue in use and passes its tasks to Make,
 * which adds a giver, fresh ids and the fixed rewards. The quests are only offered: a test hands
 * them to the services to accept them.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "state/data/common_game_assets.h"
#include "state/data/quests_preset.h"
#include "state/model/quest.h"
#include "state/util/helper_extensions.h"

// Offered quests with known tasks, each paying 100 gold and 2 timber.
namespace Brinehold::TestQuests {

// Matches kinds derived from Kind as well. The reference points into the catalogue, so it is good
// only as long as that is.
template <class Kind>
const Kind& FirstTemplate() {
  for (const auto& preset : CommonGameAssets::GetQuestsPreset().QuestsPresets) {
    if (const auto* match = dynamic_cast<const Kind*>(preset.get())) return *match;
  }
  throw std::logic_error("The catalogue has no quest of that kind");
}

inline std::shared_ptr<Quest> Make(const BaseQuestPreset& preset, TaskOrder order,
                                   std::vector<QuestTask> tasks, const std::string& giverName) {
  // Ids and avatar are new with each call, so two quests made with the same arguments still count
  // as different ones.
  QuestGiver giver{HelperExtensions::GenerateOnlyDigitsGuid(), giverName,
                   CommonGameAssets::GetRandomAvatarId()};
  // The catalogue must have timber, since the lookup's result is used unchecked.
  std::vector<Reward> rewards = {{RewardType::Gold, 100}, {*CommonGameAssets::GetItemPreset("timber"), 2}};
  return std::make_shared<Quest>(HelperExtensions::GenerateOnlyDigitsGuid(), preset, order, std::move(giver),
                                 std::move(tasks), std::move(rewards));
}

inline std::shared_ptr<Quest> Escort(const std::string& destinationId,
                                     const std::string& giverName = "Ada Reed") {
  // One task with a target of 1, and the place to reach is the caller's.
  return Make(FirstTemplate<EscortQuestPreset>(), TaskOrder::Single, {{"destination", destinationId, 1}},
              giverName);
}

inline std::shared_ptr<Quest> Battle() {
  return Make(FirstTemplate<BattleQuestPreset>(), TaskOrder::Single,
              {{"battle", "pirates", 1}, {"destination", "bay", 1}}, "Ben Cole");
}

inline std::shared_ptr<Quest> Rescue(const std::string& survivorId) {
  const auto& preset = FirstTemplate<RescueQuestPreset>();
  // The preset builds these tasks itself, so they follow the game's own rules for a rescue.
  return Make(preset, TaskOrder::Single, preset.CreateRescueQuestTasks(survivorId), "Cora Lund");
}

// Five rope and three iron.
inline std::shared_ptr<Quest> Delivery() {
  // Delivery presets have a list of their own, so no search by kind is needed, but the list must
  // not be empty.
  return Make(CommonGameAssets::GetQuestsPreset().DeliverGoodsQuestsData.front(), TaskOrder::Parallel,
              {{"", "rope", 5}, {"", "iron", 3}}, "Dirk Vane");
}

}  // namespace Brinehold::TestQuests

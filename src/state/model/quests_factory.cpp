/*
 * Builds quests from the catalogue's presets, either new ones for a player's level or accepted
 * ones from the save. For a new quest the tier is drawn first, then the tasks are made, and Offer
 * adds the giver and the rewards before putting the quest together. A saved quest is checked
 * against its preset first and becomes null if it does not fit, which the journal skips on
 * loading. Destinations are gathered from the player's exploration and unlocked regions through
 * GameServicesManager, so those services must be there before a random one is asked for.
 */
#include "state/model/quests_factory.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "state/data/common_game_assets.h"
#include "state/data/quests_preset.h"
#include "state/save/quest_journal_dto.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/map_saga_service.h"
#include "state/util/constants.h"
#include "state/util/helper_extensions.h"
#include "state/util/name_generators.h"
#include "state/util/randomizer.h"
#include "state/util/text_extensions.h"

namespace Brinehold::QuestsFactory {
namespace {

using CommonGameAssets::GetQuestsPreset;

QuestGiver GenerateQuestGiver(Rarity rarity) {
  return {HelperExtensions::GenerateOnlyDigitsGuid(), PersonNameGenerator::GeneratePersonName(),
          CommonGameAssets::GetRandomAvatarId(), rarity};
}

// The giver's rarity and the rewards use the same tier. The quest is not active yet; that happens
// when the journal accepts it.
std::shared_ptr<Quest> Offer(const BaseQuestPreset& preset, TaskOrder order, std::vector<QuestTask> tasks,
                             int playerLevel, Rarity tier) {
  QuestGiver giver = GenerateQuestGiver(tier);
  std::vector<Reward> rewards = preset.GenerateRewards(playerLevel, static_cast<int>(tier));
  return std::make_shared<Quest>(HelperExtensions::GenerateOnlyDigitsGuid(), preset, order, std::move(giver),
                                 std::move(tasks), std::move(rewards));
}

// The preset's class decides which tasks are made. Escort and rescue quests do not use
// finalDestinationId: an escort may draw its own destination, and a rescue gets a made-up person,
// whose name is turned into an id, as its target.
std::vector<QuestTask> CreateTasks(const QuestPreset& preset, const std::string& finalDestinationId) {
  if (const auto* escort = dynamic_cast<const EscortQuestPreset*>(&preset)) {
    return escort->CreateEscortQuestTasks(escort->UseRandomDestination() ? GetRandomDestination() : "");
  }
  if (const auto* battle = dynamic_cast<const BattleQuestPreset*>(&preset)) {
    return battle->CreateBattleQuestTasks(finalDestinationId);
  }
  if (const auto* rescue = dynamic_cast<const RescueQuestPreset*>(&preset)) {
    return rescue->CreateRescueQuestTasks(TextExtensions::ToId(PersonNameGenerator::GeneratePersonName()));
  }
  // Discovery is the last kind left. The cast is to a reference, so a preset of a new kind without
  // a branch above throws std::bad_cast here.
  return dynamic_cast<const DiscoverQuestPreset&>(preset).CreateDiscoverQuestTasks(finalDestinationId);
}

// A template words its texts from the tasks, so they must be of its kind.
bool FitsTemplate(const std::vector<QuestTaskDTO>& tasks, const QuestPreset& preset) {
  const std::vector<std::string> keys = preset.NodeKeys();
  // Given both ends, std::equal compares the lengths too: two saved tasks do not fit a template
  // with three nodes, and nothing is read past the shorter list. The order of the keys counts,
  // their letter case does not.
  return std::equal(tasks.begin(), tasks.end(), keys.begin(), keys.end(),
                    [](const QuestTaskDTO& task, const std::string& key) {
                      return TextExtensions::EqualsIgnoreCase(task.key, key);
                    });
}

// An order's target is an item id. One unknown item rejects the whole delivery, whereas an unknown
// item among the rewards costs only that reward.
bool OrdersKnownGoods(const std::vector<QuestTaskDTO>& orders) {
  return std::all_of(orders.begin(), orders.end(), [](const QuestTaskDTO& order) {
    return CommonGameAssets::GetItemPreset(order.targetId) != nullptr;
  });
}

// Returns null so that callers can log and give up in one statement.
std::shared_ptr<Quest> Drop(const QuestDTO& record) {
  Engine::Log::Error("Saved quest {questId} of template {presetId} no longer fits the catalogue",
                     record.questId, record.questPresetId);
  return nullptr;
}

}  // namespace

std::shared_ptr<Quest> GenerateQuest(int playerLevel, const std::string& finalDestinationId,
                                     const std::vector<std::string>& excludedDiscoveryQuestTargetIds) {
  const Rarity tier = CommonGameAssets::GetCurrentTier(playerLevel);
  const QuestPreset& preset = *GetQuestsPreset().GetRandomQuestPreset(excludedDiscoveryQuestTargetIds);
  // Single, because these tasks are steps that follow one another.
  return Offer(preset, TaskOrder::Single, CreateTasks(preset, finalDestinationId), playerLevel, tier);
}

std::shared_ptr<Quest> GenerateDeliverGoodsQuest(int playerLevel) {
  const Rarity tier = CommonGameAssets::GetCurrentTier(playerLevel);
  const DeliverGoodsQuestPreset& preset = *GetQuestsPreset().GetDeliverGoodsQuestPreset();
  // Parallel, so that goods can be counted in whatever order they come aboard. The tier that sizes
  // the orders is also passed to Offer, which keeps the rewards in step with them.
  return Offer(preset, TaskOrder::Parallel, preset.GenerateTasks(static_cast<int>(tier)), playerLevel, tier);
}

std::shared_ptr<Quest> GenerateSurvivorQuest(int playerLevel) {
  const Rarity tier = CommonGameAssets::GetCurrentTier(playerLevel);
  const EscortQuestPreset& preset = *GetQuestsPreset().GetEscortQuestPreset();
  // Draws a destination in every case, while CreateTasks asks the preset whether to do so.
  return Offer(preset, TaskOrder::Single, preset.CreateEscortQuestTasks(GetRandomDestination()), playerLevel,
               tier);
}

std::shared_ptr<Quest> GenerateQuest(const QuestDTO& questDto) {
  const QuestPreset* preset = GetQuestsPreset().GetQuestPreset(questDto.questPresetId);
  // The null check has to come first, since the second test dereferences the preset.
  if (!preset || !FitsTemplate(questDto.tasks, *preset)) return Drop(questDto);
  return std::make_shared<Quest>(questDto, *preset);
}

std::shared_ptr<Quest> GenerateDeliverGoodsQuest(const QuestDTO& questDto) {
  const DeliverGoodsQuestPreset* preset =
      GetQuestsPreset().GetDeliverGoodsQuestPreset(questDto.questPresetId);
  if (!preset || !OrdersKnownGoods(questDto.tasks)) return Drop(questDto);
  return std::make_shared<Quest>(questDto, *preset);
}

std::vector<std::string> GetPossibleDestinations() {
  GameServicesManager& services = GameServicesManager::Instance();
  const std::vector<std::string> places =
      services.GetExplorationService().GetExploration().GetAllPlayerLocations();
  const std::vector<std::string> regions = services.GetMapSagaService().GetUnlockedSpecialAreas();
  // These two are there from the start, so even a new player has destinations and
  // GetRandomDestination has something to choose from. With three places and one region the list
  // has six entries; an id found in both sources would be in it twice.
  std::vector<std::string> destinations = {Constants::BayId, Constants::ArchipelagoId};
  destinations.insert(destinations.end(), places.begin(), places.end());
  destinations.insert(destinations.end(), regions.begin(), regions.end());
  return destinations;
}

std::string GetRandomDestination() { return Randomizer::GetRandomElement(GetPossibleDestinations()); }

}  // namespace Brinehold::QuestsFactory

/*
 * Reads the presets of the random activities into the catalogue, keyed by tier number. A shared
 * template reads what all four kinds have in common, and the kinds with more to them add their own
 * part: the settings of a mini-game, or the objective of a sea battle.
 */
#include "state/data/loading/readers.h"
#include "state/util/constants.h"

namespace Brinehold::Readers {
namespace {

// Works for any preset with a VisualReference and a RewardBonus. The type can't be deduced from
// the node, so callers have to name it.
template <class Preset>
Preset ReadActivity(const DataNode& node) {
  Preset preset;
  preset.VisualReference = node["model"].Model();
  preset.RewardBonus = node["reward_bonus"].Float();
  return preset;
}

std::pair<float, float> ReadTargetSize(const DataNode& game) {
  // The upper bound is the constant for the largest target area, so a change to it also changes
  // which data files are accepted.
  return game["target_size"].FloatRange(0, Constants::MiniGameTargetAreaMaxSize);
}

ChestActivityPreset ReadChest(const DataNode& node) {
  auto chest = ReadActivity<ChestActivityPreset>(node);
  chest.IsTreasureChest = node["is_treasure_chest"].Bool();

  const DataNode game = node["mini_game"];
  const auto [minHits, maxHits] = game["required_hits"].IntRange(1);
  chest.Settings.targetAreaSizeRange = ReadTargetSize(game);
  chest.Settings.pointerSpeed = game["pointer_speed"].Float(1);
  chest.Settings.numberOfAttempts = game["attempts"].Int(1);
  chest.Settings.minRequiredTargetHits = minHits;
  chest.Settings.maxRequiredTargetHits = maxHits;
  return chest;
}

SurvivorActivityPreset ReadSurvivor(const DataNode& node) {
  auto survivor = ReadActivity<SurvivorActivityPreset>(node);
  const DataNode game = node["mini_game"];
  survivor.Settings.targetAreaSizeRange = ReadTargetSize(game);
  // The position is a fraction from 0 to 1, not a distance.
  survivor.Settings.targetAreaPosition = game["target_position"].Float(0, 1);
  survivor.Settings.maxDuration = game["max_duration"].Float(1);
  return survivor;
}

PiratesActivityPreset ReadPirates(const DataNode& node) {
  auto pirates = ReadActivity<PiratesActivityPreset>(node);
  pirates.Objective = ReadObjective(node["objective"], MissionType::SeaBattle, /*isMain=*/true);
  return pirates;
}

}  // namespace

void ReadActivities(const DataNode& root, Catalogue& catalogue) {
  ActivityPresets& activities = catalogue.Activities;
  // A chest tier holds a list of presets, while a tier of the other kinds holds a single one.
  activities.Chests = root["chests"].Map<int>([](const DataNode& tier) { return tier.List(ReadChest); });
  activities.Survivors = root["survivors"].Map<int>(ReadSurvivor);
  activities.Pirates = root["pirates"].Map<int>(ReadPirates);
  // Fishing spots have no fields of their own, so the shared reader does the whole job.
  activities.FishingSpots = root["fishing_spots"].Map<int>(ReadActivity<FishingSpotActivityPreset>);
}

}  // namespace Brinehold::Readers

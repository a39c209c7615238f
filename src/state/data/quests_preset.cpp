/*
 * Looks up quest templates by id or draws them at random from two lists. Delivery templates have a
 * list of their own; escort and discovery templates are told apart by their runtime type within
 * the other. The pointers handed out lead to elements that this object owns, so it must outlive
 * their use.
 */
#include "state/data/quests_preset.h"

#include "state/util/collections_extensions.h"
#include "state/util/randomizer.h"
#include "state/util/text_extensions.h"

namespace Brinehold {

const DeliverGoodsQuestPreset* QuestsPreset::GetDeliverGoodsQuestPreset(
    std::string_view questPresetId) const {
  // These templates are stored by value, so growing the vector would leave earlier results
  // dangling.
  for (const DeliverGoodsQuestPreset& preset : DeliverGoodsQuestsData) {
    if (TextExtensions::EqualsIgnoreCase(preset.QuestPresetId, questPresetId)) return &preset;
  }
  return nullptr;
}

const QuestPreset* QuestsPreset::GetQuestPreset(std::string_view questPresetId) const {
  // The first match wins if two templates share an id.
  for (const auto& preset : QuestsPresets) {
    if (TextExtensions::EqualsIgnoreCase(preset->QuestPresetId, questPresetId)) return preset.get();
  }
  return nullptr;
}

const DeliverGoodsQuestPreset* QuestsPreset::GetDeliverGoodsQuestPreset() const {
  std::vector<const DeliverGoodsQuestPreset*> candidates;
  for (const DeliverGoodsQuestPreset& preset : DeliverGoodsQuestsData) candidates.push_back(&preset);
  return Randomizer::GetRandomElement(candidates);
}

const EscortQuestPreset* QuestsPreset::GetEscortQuestPreset() const {
  std::vector<const EscortQuestPreset*> candidates;
  for (const auto& preset : QuestsPresets) {
    if (const auto* escort = dynamic_cast<const EscortQuestPreset*>(preset.get()))
      candidates.push_back(escort);
  }
  return Randomizer::GetRandomElement(candidates);
}

const QuestPreset* QuestsPreset::GetRandomQuestPreset(
    const std::vector<std::string>& excludedDiscoveryQuestTargetIds) const {
  std::vector<const QuestPreset*> candidates;
  for (const auto& preset : QuestsPresets) {
    const auto* discovery = dynamic_cast<const DiscoverQuestPreset*>(preset.get());
    // Only discovery quests can be excluded, by their target; for other kinds the cast gives null
    // and they stay candidates.
    const bool isExcluded = discovery && CollectionsExtensions::Contains(excludedDiscoveryQuestTargetIds,
                                                                         discovery->GetDiscoverTargetId());
    if (!isExcluded) candidates.push_back(preset.get());
  }
  return Randomizer::GetRandomElement(candidates);
}

}  // namespace Brinehold

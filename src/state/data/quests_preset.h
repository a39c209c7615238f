#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/data/quest_presets.h"

namespace Brinehold {

// All quest templates. Each look-up gives null when none fits, and ids ignore letter case.
struct QuestsPreset {
  std::vector<DeliverGoodsQuestPreset> DeliverGoodsQuestsData;
  std::vector<std::unique_ptr<QuestPreset>> QuestsPresets;

  const DeliverGoodsQuestPreset* GetDeliverGoodsQuestPreset(std::string_view questPresetId) const;
  const QuestPreset* GetQuestPreset(std::string_view questPresetId) const;

  // Random picks.
  const DeliverGoodsQuestPreset* GetDeliverGoodsQuestPreset() const;
  const EscortQuestPreset* GetEscortQuestPreset() const;
  const QuestPreset* GetRandomQuestPreset(
      const std::vector<std::string>& excludedDiscoveryQuestTargetIds) const;
};

}  // namespace Brinehold

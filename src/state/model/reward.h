#pragma once

#include <cstdint>
#include <string>

#include "state/data/item_preset.h"

namespace Brinehold {

// One grant to the player: gold, gems, experience or pieces of one kind of goods.
class Reward {
 public:
  // For everything but goods, which need their preset.
  Reward(RewardType rewardType, uint32_t rewardAmount);
  Reward(const ItemPreset& itemPreset, uint32_t rewardAmount);

  RewardType GetRewardType() const { return _rewardType; }
  uint32_t RewardAmount() const { return _rewardAmount; }
  // Set exactly when the type is Item.
  const ItemPreset* GetItemPreset() const { return _itemPreset; }

  std::string GetName() const;
  std::string GetDescription() const;
  Rarity GetRewardRarity() const;
  Engine::Color GetRarityColor() const;
  Engine::Sprite GetIcon() const;
  // "x3" for goods, "+1 250" for the rest.
  std::string GetAmountDescription() const;

  void Add(uint32_t rewardAmount) { _rewardAmount += rewardAmount; }
  // Whether the two differ in nothing but their amounts.
  bool IsSameReward(const Reward& other) const;

  // False once the player has been offered it and could not take it: experience at the highest level. It is
  // still shown, but the purse waits for nothing.
  bool IsGranted() const { return _isGranted; }
  void SetNotGranted() { _isGranted = false; }

 private:
  RewardType _rewardType;
  uint32_t _rewardAmount;
  const ItemPreset* _itemPreset = nullptr;
  bool _isGranted = true;
};

}  // namespace Brinehold

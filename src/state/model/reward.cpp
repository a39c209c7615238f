/*
 * Describes a reward for display, taking goods from their item preset and the other types from
 * fixed texts and shared icons. The two constructors keep type and preset in step, and the other
 * methods rely on that when they read _itemPreset.
 */
#include "state/model/reward.h"

#include <stdexcept>

#include "state/data/common_game_assets.h"
#include "state/util/numeric_extensions.h"

namespace Brinehold {

Reward::Reward(RewardType rewardType, uint32_t rewardAmount)
    : _rewardType(rewardType), _rewardAmount(rewardAmount) {
  // Without a preset, GetName, GetDescription and GetIcon would follow a null pointer for goods.
  if (rewardType == RewardType::Item) throw std::invalid_argument("A reward of goods needs their preset");
}

// Keeps only the address of the preset, which therefore has to outlive the reward and its copies.
Reward::Reward(const ItemPreset& itemPreset, uint32_t rewardAmount)
    : _rewardType(RewardType::Item), _rewardAmount(rewardAmount), _itemPreset(&itemPreset) {}

std::string Reward::GetName() const {
  switch (_rewardType) {
    case RewardType::Gold:
      return Enums::GetEnumName(CurrencyType::Gold);
    case RewardType::PremiumCurrency:
      return Enums::GetEnumName(CurrencyType::Gems);
    case RewardType::Experience:
      return "Exp";
    case RewardType::Item:
      return _itemPreset->ItemName;
  }
  // Reached only by a value that is not one of the enum's cases.
  return {};
}

std::string Reward::GetDescription() const {
  switch (_rewardType) {
    case RewardType::Gold:
      return "Common currency";
    case RewardType::PremiumCurrency:
      return "Premium currency";
    case RewardType::Experience:
      return "Experience points";
    case RewardType::Item:
      return _itemPreset->ItemDescription;
  }
  return {};
}

Engine::Sprite Reward::GetIcon() const {
  switch (_rewardType) {
    case RewardType::Gold:
      return CommonGameAssets::GetCurrencyIcon(CurrencyType::Gold);
    case RewardType::PremiumCurrency:
      return CommonGameAssets::GetCurrencyIcon(CurrencyType::Gems);
    case RewardType::Experience:
      return CommonGameAssets::GetXpIcon();
    case RewardType::Item:
      return _itemPreset->ItemIcon;
  }
  return {};
}

// Goods have the rarity of their preset. Of the rest, premium currency is Uncommon, while gold and
// experience are Common.
Rarity Reward::GetRewardRarity() const {
  if (_itemPreset) return _itemPreset->Rarity;
  return _rewardType == RewardType::PremiumCurrency ? Rarity::Uncommon : Rarity::Common;
}

Engine::Color Reward::GetRarityColor() const { return CommonGameAssets::GetRarityColor(GetRewardRarity()); }

// Five of an item read "x5"; currency and experience get a plus sign and the thousands format.
std::string Reward::GetAmountDescription() const {
  if (_itemPreset) return "x" + std::to_string(_rewardAmount);
  return "+" + NumericExtensions::ConvertToThousandsFormat(_rewardAmount);
}

// The amount does not count: 10 gold and 50 gold are the same reward, unless just one of them has
// been granted. The types are compared first, so when this reward has a preset the other has one
// too.
bool Reward::IsSameReward(const Reward& other) const {
  return _rewardType == other._rewardType && _isGranted == other._isGranted &&
         (!_itemPreset || _itemPreset->ItemId == other._itemPreset->ItemId);
}

}  // namespace Brinehold

/*
 * Takes a merchant's requests from the save while their refresh time has not passed, and otherwise
 * draws new ones, which also sets the next refresh time.
 */
#include "state/model/merchant_request_list.h"

#include <vector>

#include "state/data/common_game_assets.h"
#include "state/util/randomizer.h"

namespace Brinehold {

MerchantRequestList::MerchantRequestList(const Amounts& savedAmounts, DateTime savedRefreshDateTime)
    : _refreshDateTime(savedRefreshDateTime) {
  if (_refreshDateTime >= DateTime::Now()) {
    for (const auto& [itemId, amount] : savedAmounts) {
      if (CommonGameAssets::GetItemPreset(itemId)) _amounts[itemId] = amount;
    }
  }
  // Reached with nothing when the requests are due, none were saved or each saved item has left
  // the catalogue.
  if (_amounts.empty()) Draw();
}

void MerchantRequestList::Draw() {
  const GameConstants& constants = CommonGameAssets::GetGameConstants();
  _refreshDateTime = DateTime::Now().AddHours(constants.MerchantRequestsRefreshInterval);

  std::vector<std::string> drawnIds;
  for (int draw = 0; draw < constants.MerchantRequestsCount; ++draw) {
    const SpecialArea source = Randomizer::GetRandomElement(Enums::GetEnumValues<SpecialArea>());
    const ItemPreset* item = CommonGameAssets::GetDroppableRandomItem(std::nullopt, source, drawnIds);
    // A draw that finds no item is not repeated: with a count of 4 and one miss, at most 3
    // requests remain.
    if (!item) continue;
    drawnIds.push_back(item->ItemId);
    _amounts[item->ItemId] = constants.MerchantRequestItemAmount();
  }
}

}  // namespace Brinehold

#pragma once

#include <memory>
#include <vector>

#include "state/model/cargo_item_data.h"
#include "state/model/quest.h"

namespace Brinehold {

// What the home bay has for the player during one visit. It is never saved.
struct BayOffers {
  QuestList DeliverGoodsQuests;
  QuestList Quests;
  // Shared with the shop, which lowers the quantities and may stay open past the end of the visit.
  std::vector<std::shared_ptr<CargoItemData>> MerchantOffer;

  // Fills whichever of the three is empty. The discount is a fraction of the merchant's prices.
  void Prepare(float merchantDiscount);
  // Both replace the quests that the player has not accepted.
  void RefreshDeliverGoodsQuests();
  void RefreshQuests();
};

}  // namespace Brinehold

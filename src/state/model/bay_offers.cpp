/*
 * Stocks the home bay with delivery quests, general quests and a merchant offer. Prepare takes
 * emptiness as the sign that a list still needs filling, so repeated calls leave earlier stock
 * alone. The refresh methods share the same quest makers but swap single entries in place. Both
 * paths read the player's level anew for each quest, through the services manager.
 */
#include "state/model/bay_offers.h"

#include <string>

#include "state/data/common_game_assets.h"
#include "state/model/quests_factory.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

using QuestMaker = std::shared_ptr<Quest> (*)();

int PlayerLevel() { return GameServicesManager::Instance().GetPlayerService().GetCurrentLevel(); }

std::shared_ptr<Quest> MakeDelivery() { return QuestsFactory::GenerateDeliverGoodsQuest(PlayerLevel()); }

std::shared_ptr<Quest> MakeQuest() {
  return QuestsFactory::GenerateQuest(PlayerLevel(), Constants::BayId,
                                      GameServicesManager::Instance().GetExcludedDiscoveryQuestTargetIds());
}

void FillIfEmpty(QuestList& quests, QuestMaker make) {
  if (!quests.empty()) return;
  for (int count = 0; count < CommonGameAssets::GetGameConstants().MaxBayQuestsCount; ++count)
    quests.push_back(make());
}

// Keeps the list's length and order; an accepted quest stays the same object.
void ReplaceUnaccepted(QuestList& quests, QuestMaker make) {
  for (auto& quest : quests) {
    if (quest->CanAcceptQuest()) quest = make();
  }
}

std::vector<std::shared_ptr<CargoItemData>> DrawMerchantOffer(float discount) {
  std::vector<std::shared_ptr<CargoItemData>> offer;
  std::vector<std::string> offeredIds;
  for (int draw = 0; draw < CommonGameAssets::GetGameConstants().MerchantOfferItemsCount; ++draw) {
    const Rarity rarity = CommonGameAssets::GetCurrentRarityTier(PlayerLevel());
    const ItemPreset* item = CommonGameAssets::GetDroppableRandomItem(rarity, std::nullopt, offeredIds);
    // A failed draw still uses up its turn, so the offer can be shorter than the constant: 4 draws
    // with 1 miss give 3 items.
    if (!item || !item->IsSellable()) continue;
    offer.push_back(std::make_shared<CargoItemData>(item, 1, item->CalculateMerchantGoldValue(discount)));
    offeredIds.push_back(item->ItemId);
  }
  return offer;
}

}  // namespace

void BayOffers::Prepare(float merchantDiscount) {
  FillIfEmpty(DeliverGoodsQuests, MakeDelivery);
  FillIfEmpty(Quests, MakeQuest);
  // A later call with another discount does not reprice an existing offer.
  if (MerchantOffer.empty()) MerchantOffer = DrawMerchantOffer(merchantDiscount);
}

void BayOffers::RefreshDeliverGoodsQuests() { ReplaceUnaccepted(DeliverGoodsQuests, MakeDelivery); }

void BayOffers::RefreshQuests() { ReplaceUnaccepted(Quests, MakeQuest); }

}  // namespace Brinehold

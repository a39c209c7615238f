/*
 * Holds the English texts for skills, ship stats and popups: tables keyed by enum type, and
 * functions that put names and numbers into a fixed message. The tables are filled during static
 * initialization, so the initializer of a global in another source file cannot count on finding
 * them ready. The color and style tags are part of the returned strings, so whatever displays them
 * has to understand the tags.
 */
#include "state/util/constants.h"

#include <fmt/core.h>

#include "state/data/item_preset.h"

namespace Brinehold::Constants {

// The texts name effects without amounts, so a change to the size of a bonus needs no edit here.
const OrderedMap<CombatSkillType, std::string> CaptainCombatSkillsDescMap = {
    {CombatSkillType::DevastatingStrikes,
     "Unleash more powerful attacks to deal greater damage to your enemies."},
    {CombatSkillType::IncreasedCannonArsenal,
     "Add more cannons to your ship for improved firepower in combat."},
    {CombatSkillType::EnergyBoost,
     "Enhance your ship's energy reserves for prolonged battles and activities."},
};

const OrderedMap<NavigationSkillType, std::string> CaptainNavigationSkillsDescMap = {
    {NavigationSkillType::EfficientNavigation,
     "Increase the frequency of occurrence of exploration activities."},
    {NavigationSkillType::ExpandedCargoHolds,
     "Increase your ship's cargo capacity to transport more goods and resources."},
    {NavigationSkillType::EnhancedAmmunitionStorage,
     "Boost your ship's ability to hold more ammunition for long-lasting battles."},
};

const OrderedMap<LeadershipSkillType, std::string> CaptainLeadershipSkillsDescMap = {
    {LeadershipSkillType::OptimizedLogistics,
     "Improve your cargo organization to maximize capacity and efficiency."},
    {LeadershipSkillType::AdditionalQuarters,
     "Expand your ship's living space to accommodate more crew members."},
    {LeadershipSkillType::TradeNegotiator, "Secure better deals and reduce the cost of goods during trade."},
};

// Each entry holds the display name, then the description. Sails and Oars share one description,
// so rewording it takes two edits.
const OrderedMap<ShipStatType, ShipStatInfo> ShipStatsInfo = {
    {ShipStatType::Cargo, {"Cargo", "Increases the amount of goods that can be transported."}},
    {ShipStatType::Cabins,
     {"Cabins", "Increases the number of passengers/survivors and crew that can be accommodated on a ship."}},
    {ShipStatType::Sails, {"Sails", "Increases ship speed and agility."}},
    {ShipStatType::Oars, {"Oars", "Increases ship speed and agility."}},
    {ShipStatType::Cannons, {"Cannons", "Increases the power and range of cannons and reduces reload time."}},
    {ShipStatType::Defense, {"Defense", "Increases ship durability."}},
    {ShipStatType::Ammo,
     {"Ammo Depot", "Increases the amount of fights that can be fought without stopping at a port."}},
};

// These labels cannot be derived from the enumerators: CannonReloadingTime reads "Reloading Time",
// and AmmoDepot reads "Number Of Fights".
const OrderedMap<ShipSubStatType, std::string> ShipSubStatsNames = {
    {ShipSubStatType::Capacity, "Capacity"},
    {ShipSubStatType::Speed, "Speed"},
    {ShipSubStatType::Agility, "Agility"},
    {ShipSubStatType::Durability, "Durability"},
    {ShipSubStatType::CannonReloadingTime, "Reloading Time"},
    {ShipSubStatType::CannonPower, "Power"},
    {ShipSubStatType::CannonRange, "Range"},
    {ShipSubStatType::AmmoDepot, "Number Of Fights"},
};

// The description goes on its own line after a tab. Only its first line is indented, so a line
// break inside it starts at the margin.
std::string GetNewQuestPopupMessage(std::string_view giverName, std::string_view targetDescription) {
  return fmt::format("<color=orange>From:</color> {}\n<color=orange>Summary:</color>\n\t{}", giverName,
                     targetDescription);
}

// The word "ship" follows the name, so a name that already ends in it would repeat it.
std::string GetNoSpaceForPassengersPopupMessage(std::string_view shipName) {
  return fmt::format(
      "There is not enough space in the cabins for your passengers and crew members on the {} ship.",
      shipName);
}

// The text ends in a question, so the popup that shows it has to offer a choice.
std::string GetNoSpaceForCargoPopupMessage(std::string_view shipName, int capacity) {
  return fmt::format(
      "There is not enough space in the hold for the cargo on the <style=C1>{}</style> ship.\n\n"
      "The capacity of the selected ship is <style=C1>{}</style>.\n\n"
      "Do you want to clear the hold now?",
      shipName, capacity);
}

// The quantity follows the name even when it is one: a single Rum reads "Rum x1".
std::string GetSellItemPopupMessage(const ItemPreset& item, int quantity) {
  return fmt::format("Are you sure you want to sell this item?\n\n<color=green>{} x{}</color>", item.ItemName,
                     quantity);
}

// Ends in a colon, while GetMerchantItemRequestInfo starts with an indented dash, so they read as
// a heading and its entries. Neither adds a line break; the caller has to join them.
std::string GetMerchantsRequestsInfoTitle(std::string_view itemName) {
  return fmt::format("Merchant <color=orange>{}</color> requests:", itemName);
}

std::string GetMerchantItemRequestInfo(std::string_view locationName, int amount) {
  return fmt::format("   - {} <color=green>x{}</color>", locationName, amount);
}

// The role's label comes from Enums::GetPrettyEnumName, not from a table here.
std::string MissingRequiredCrewPopupMessage(CrewMemberType role) {
  return fmt::format(
      "You need at least one <color=orange>{}</color> crew member to start this mission.\n"
      "Please recruit or assign the required crew.",
      Enums::GetPrettyEnumName(role));
}

}  // namespace Brinehold::Constants

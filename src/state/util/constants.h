/*
 * Gives the game one shared set of waits, limits, colours, setting keys and player-facing texts.
 * The values above ShipStatInfo are inline constexpr, so they can be used at compile time and the
 * whole program shares one object for each. Durations come both as plain floats, for arithmetic,
 * and as Engine::Seconds, for waiting in a coroutine. A fixed text is a char array; a text that
 * needs a name or a number is either a pattern with numbered placeholders or the result of one of
 * the functions at the end. Those functions and the skill and stat maps are only declared here.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {
// A forward declaration is enough, because GetSellItemPopupMessage takes the preset by reference.
// It spares the users of this header the full definition.
struct ItemPreset;
}

// Fixed values and texts that the whole game shares.
namespace Brinehold::Constants {

// Durations, in seconds.
inline constexpr float OneTenthOfSecond = 0.1f;
inline constexpr float QuarterOfSecond = 0.25f;
inline constexpr float HalfSecond = 0.5f;
inline constexpr float OneSecond = 1.0f;
inline constexpr float TwoSeconds = 2.0f;
inline constexpr float ThreeSeconds = 3.0f;
inline constexpr float FiveSeconds = 5.0f;
inline constexpr float TenSeconds = 10.0f;
inline constexpr float TwentySeconds = 20.0f;
inline constexpr float TwentyFiveSeconds = 25.0f;
inline constexpr float ThirtySeconds = 30.0f;

// Waits in game time, for co_await.
inline constexpr Engine::Seconds FiveHundredthsOfSecondInterval{0.05f};
inline constexpr Engine::Seconds OneTenthOfSecondInterval{OneTenthOfSecond};
inline constexpr Engine::Seconds QuarterOfSecondInterval{QuarterOfSecond};
inline constexpr Engine::Seconds HalfSecondInterval{HalfSecond};
inline constexpr Engine::Seconds OneSecondInterval{OneSecond};
inline constexpr Engine::Seconds TwoSecondsInterval{TwoSeconds};
inline constexpr Engine::Seconds ThreeSecondsInterval{ThreeSeconds};
inline constexpr Engine::Seconds FiveSecondsInterval{FiveSeconds};
inline constexpr Engine::Seconds ThirtySecondsInterval{ThirtySeconds};

// One full turn in degrees.
inline constexpr float MaxEulerAnglesRotation = 360.0f;
// A press that moves fewer screen pixels than this is a click.
inline constexpr float ClickThreshold = 10.0f;
// Islands exist within this many scene units of the ship.
inline constexpr float IslandSpawnDistance = 1000.0f;
inline constexpr float MiniGameTargetAreaMaxSize = 0.5f;
inline constexpr int MaxCaptainSkillLevel = 5;
inline constexpr int CrewSkillPointsPerLevel = 3;

// White with no opacity, not black: a fade from here to opaque white changes alpha alone, so the
// picture doesn't darken on the way.
inline constexpr Engine::Color TransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr Engine::Color SemiTransparentWhite{1.0f, 1.0f, 1.0f, 0.75f};
// The alpha is written as a byte over 255 and comes to about 0.502.
// HelperExtensions::ToHtmlStringRGBA rounds the other channels, 0.5 * 255 = 127.5, up to 128 as
// well, which gives "#80808080".
inline constexpr Engine::Color GrayOut{0.5f, 0.5f, 0.5f, 128.0f / 255.0f};
// A new ship's hull.
inline constexpr Engine::Color Brown{0.6f, 0.3f, 0.1f, 1.0f};

// Stored settings. The two defaults are in metres.
inline constexpr char GpsAccuracyKey[] = "GPSAccuracy";
// A stored value is found by its exact key, so a renamed key leaves what players have already
// stored under the old one unread.
inline constexpr char GpsUpdateDistanceKey[] = "GPSUpdateDistance";
inline constexpr char WalkingModeVisitedKey[] = "ExplorationWalkModeVisited";
inline constexpr float DefaultGpsAccuracy = 5.0f;
inline constexpr float DefaultGpsUpdateDistance = 1.0f;

// Ids, names and animation states.
inline constexpr char ArchipelagoId[] = "archipelago";
inline constexpr char BayId[] = "bay";
inline constexpr char ArchipelagoName[] = "Archipelago";
inline constexpr char BayName[] = "Bay";
// HelperExtensions::GenerateUsername repeats this word as the default of its baseName parameter.
// Change both together, or names will depend on whether the caller passes the base.
inline constexpr char DefaultBaseUsername[] = "Player";
inline constexpr char OpenPopupStateName[] = "Open";
inline constexpr char ClosePopupStateName[] = "Close";
inline constexpr char UnknownName[] = "Unknown";

// Durations as text.
inline constexpr char TimeTextHMSFormat[] = "hh\\:mm\\:ss";
// The doubled backslash is C++ escaping. The text itself holds a single backslash before the
// colon.
inline constexpr char TimeTextMSFormat[] = "mm\\:ss";
inline constexpr char TimeTextMinutesFormat[] = "%m";
inline constexpr char LessThanMinuteTimeText[] = "< 1 min";

// Counters, for fmt::format.
inline constexpr char PercentageSourceText[] = "{0}%";
inline constexpr char ProgressSourceText[] = "{0}/{1}";
// The colour is the third argument although it appears first in the text: 3, 5 and "green" give
// "<color=green>3</color>/5". Just the first number is coloured. The numbered placeholders let the
// arguments keep the order of ProgressSourceText.
inline constexpr char ProgressColoredSourceText[] = "<color={2}>{0}</color>/{1}";
// The third argument stands in parentheses after the two counts and has its colour fixed in the
// text, so callers pass no colour here.
inline constexpr char CargoCapacitySourceText[] = "Cargo Capacity {0}/{1} <color=green>({2})</color>";
inline constexpr char MaxText[] = "MAX";

// Notices and their buttons.
inline constexpr char NewQuestPopupTitle[] = "New Quest";
inline constexpr char LocationPermissionPopupTitle[] = "Location Permission";
// The compiler joins the adjacent pieces without adding anything, so each piece that breaks
// between two words must end in its own space. The tags are rich text.
inline constexpr char LocationPermissionPopupMessage[] =
    "<b>Brinehold</b> is a game where the gameplay evolves and progresses via a player's real-world "
    "location. It requires your permission to track location to work properly.\n\nIf You wish to continue "
    "playing our game, please allow location permission in settings.";
inline constexpr char DropAnchorPopupTitle[] = "Anchor";
inline constexpr char DropAnchorPopupMessage[] =
    "You can't drop anchor here. You're too close to another island.";
inline constexpr char ShipsCabinFullPopupTitle[] = "Cabin Full";
inline constexpr char ShipsCabinPopupMessage[] =
    "The cabin is already full. You can't take another passenger.";
// The messages for this title and the next name the ship, so functions below build them.
inline constexpr char NoSpaceForPassengersPopupTitle[] = "No space for passengers!";
inline constexpr char NoSpaceForCargoPopupTitle[] = "No space for cargo!";
inline constexpr char TemporaryStoragePopupTitle[] = "Temporary Storage";
inline constexpr char TemporaryStoragePopupMessage[] =
    "All items in temporary storage will be discarded.\n\nContinue?";
inline constexpr char TemporaryStorageContinueButtonText[] = "Continue";
inline constexpr char CargoFullPopupTitle[] = "Cargo Full";
inline constexpr char CargoFullPopupMessage[] =
    "No space left in Cargo. Please free up some space and try again.";
inline constexpr char NotEnoughEnergyPopupTitle[] = "Not Enough Energy";
inline constexpr char NotEnoughEnergyPopupMessage[] = "You do not have enough energy to start the mission.";
inline constexpr char NotEnoughCoinPopupTitle[] = "Not Enough Coin";
inline constexpr char NotEnoughCoinForCrewMemberPopupMessage[] =
    "You do not have enough coin to upgrade this crew member.";
inline constexpr char GotItButton[] = "Got it!";
inline constexpr char DiscardItemPopupTitle[] = "Discard Item";
inline constexpr char DiscardItemButtonText[] = "Discard";
inline constexpr char DiscardItemPopupMessage[] = "Discarded items cannot be recovered.\n\nDiscard item?";
inline constexpr char SellItemPopupTitle[] = "Sell Item";
inline constexpr char SellItemButtonText[] = "Sell";
inline constexpr char TransferItemButtonText[] = "Transfer";
inline constexpr char ClearHoldButtonText[] = "Clear Hold";
inline constexpr char OkButtonText[] = "OK";
inline constexpr char CancelButtonText[] = "Cancel";
inline constexpr char MerchantsRequestsInfoPopupTitle[] = "Merchants Requests";
inline constexpr char NoMerchantRequestsPopupMessage[] =
    "There are currently no merchant requests for this item.";
inline constexpr char UnknownPassengerDestinationText[] =
    "No known destination. This passenger requires you to finish a quest. See the quest log in Exploration "
    "Mode for more details.";
// The matching message depends on the missing role and comes from MissingRequiredCrewPopupMessage.
inline constexpr char MissingRequiredCrewPopupTitle[] = "Required Crew Members Missing";

// The texts for one ship stat, held as the values of ShipStatsInfo.
struct ShipStatInfo {
  std::string Title;
  std::string Description;
};

// Unlike the constants above, these maps hold std::string and are defined in a source file. The
// initializer of a global in another source file may run before they are filled, so read them
// after start-up.
extern const OrderedMap<CombatSkillType, std::string> CaptainCombatSkillsDescMap;
extern const OrderedMap<NavigationSkillType, std::string> CaptainNavigationSkillsDescMap;
extern const OrderedMap<LeadershipSkillType, std::string> CaptainLeadershipSkillsDescMap;
extern const OrderedMap<ShipStatType, ShipStatInfo> ShipStatsInfo;
// Sub-stats have a name alone, while the main stats in ShipStatsInfo have a title and a
// description.
extern const OrderedMap<ShipSubStatType, std::string> ShipSubStatsNames;

// These functions return a string of their own, so the views passed in need to last just for the
// call.
std::string GetNewQuestPopupMessage(std::string_view giverName, std::string_view targetDescription);
std::string GetNoSpaceForPassengersPopupMessage(std::string_view shipName);
std::string GetNoSpaceForCargoPopupMessage(std::string_view shipName, int capacity);
std::string GetSellItemPopupMessage(const ItemPreset& item, int quantity);
std::string GetMerchantsRequestsInfoTitle(std::string_view itemName);
std::string GetMerchantItemRequestInfo(std::string_view locationName, int amount);
std::string MissingRequiredCrewPopupMessage(CrewMemberType role);

}  // namespace Brinehold::Constants

/*
 * Declares the game's enumerations with BRINEHOLD_ENUM, which pairs each enum with an
 * EnumeratorList overload that returns its names as text. The templates in enum_names.h pick the
 * overload by the enum's type, split the text once and use a value's number as the index of its
 * name. This holds only while the values count up from 0 without gaps: an explicit "= 5" would
 * become part of the name and shift the numbers away from the indices. GetPrettyEnumName puts a
 * space before each later capital, so FishingSpot reads "Fishing Spot" and the capitals in a name
 * matter.
 */
#pragma once

#include <vector>

#include "state/util/enum_names.h"

namespace Brinehold {

// Save files hold these numbers and names, and the player reads some of the names: add new values
// at the end and rename none. Rarity and MissionDifficulty are compared, lowest first.
BRINEHOLD_ENUM(ActivityColliderType, Sphere, Box)
BRINEHOLD_ENUM(CaptainSkillTrait, Navigation, Combat, Leadership)
BRINEHOLD_ENUM(CarExplorationState, Drive, Stop)
BRINEHOLD_ENUM(CharacterClassType, None, Archer, Scout, Warrior)
BRINEHOLD_ENUM(CombatSkillType, DevastatingStrikes, IncreasedCannonArsenal, EnergyBoost)
BRINEHOLD_ENUM(CrewMemberType, Medic, Trader, Bosun, Helmsman, TreasureHunter, Observer, Seeker, Rower,
               Canoneer)
BRINEHOLD_ENUM(CurrencyType, Gold, Gems)
BRINEHOLD_ENUM(DecorationTier, Gray, Blue, Yellow)
BRINEHOLD_ENUM(ExplorationMode, WalkingMode, CarMode)
BRINEHOLD_ENUM(LeadershipSkillType, OptimizedLogistics, AdditionalQuarters, TradeNegotiator)
BRINEHOLD_ENUM(MerchantTab, Shop, Requests)
BRINEHOLD_ENUM(MiniGameType, HitTarget, PowerCharge)
BRINEHOLD_ENUM(MissionDifficulty, VeryEasy, Easy, Medium, Hard, VeryHard, Nightmare)
BRINEHOLD_ENUM(MissionType, SeaBattle, LandBattle)
BRINEHOLD_ENUM(NavigationSkillType, EfficientNavigation, ExpandedCargoHolds, EnhancedAmmunitionStorage)
BRINEHOLD_ENUM(PoolType, Stack, LinkedList)
BRINEHOLD_ENUM(PopupType, Exploration, Island, TextTutorial, FoundExplorationActivities, Info, Avatars,
               ShipsCabin, QuestLog, CompletedPassengersQuests, Cargo, Settings, Quests, Merchant, CargoItem,
               Market, Ship, ShipStats, ExtraEnergy, Mission, Region, SpecialAreaStorage, Crew, CrewHire,
               TutorialIsland, CrewUpdate, Color, CaptainSkillTree, RemoveAds, Shop)
BRINEHOLD_ENUM(QuestFilter, InProgress, Completed)
BRINEHOLD_ENUM(RandomActivityType, FloatingChest, Survivor, PirateShip, FishingSpot)
BRINEHOLD_ENUM(Rarity, Common, Uncommon, Rare, VeryRare, Epic, Legendary, Mythical)
BRINEHOLD_ENUM(RewardType, Gold, PremiumCurrency, Experience, Item)
BRINEHOLD_ENUM(ShipStatType, Cargo, Cabins, Sails, Oars, Cannons, Defense, Ammo)
BRINEHOLD_ENUM(ShipSubStatType, Capacity, Speed, Agility, Durability, CannonReloadingTime, CannonPower,
               CannonRange, AmmoDepot)
BRINEHOLD_ENUM(ShopTab, Packs, SpecialOffers)
BRINEHOLD_ENUM(SpecialArea, Plantation, Village)
BRINEHOLD_ENUM(TaskOrder, Single, Parallel)
BRINEHOLD_ENUM(TaskStatus, InActive, Active, Completed)

namespace Enums {

// The crew roles, grouped by how many of each a ship takes.
std::vector<CrewMemberType> GetSingleSlotCrewMemberTypes();
// Each call builds a new vector. Take begin and end from one stored result, not from two calls.
std::vector<CrewMemberType> GetDualSlotCrewMemberTypes();
// Seeker and Rower.
std::vector<CrewMemberType> GetMultiSlotCrewMemberTypes();

}  // namespace Enums
}  // namespace Brinehold

/*
 * Turns the arguments of two script commands into steps that hand the player money, goods,
 * progress or a view of rewards. The work falls into two halves: words and counts are taken while
 * the script is read, so a malformed count or an unknown kind fails before anything is played,
 * while ids are looked up in the game's assets only when the step runs. Each kind of grant is a
 * reader that returns a Gift, a closure over the values read, and Grant wraps that in a step which
 * first makes sure the game is running.
 */
#include "hosts/headless/drive/grants.h"

#include "exploration/tutorial/tutorial_manager.h"
#include "hosts/targets/failure.h"
#include "shell/popups/popup_manager.h"
#include "state/data/common_game_assets.h"
#include "state/data/map_saga_presets.h"
#include "state/model/cargo_item_data.h"
#include "state/model/mission.h"
#include "state/save/stowkey_save_manager.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/map_saga_service.h"
#include "state/services/player_service.h"
#include "state/services/ship_service.h"
#include "state/util/constants.h"

namespace Brinehold::Drive {
namespace {

using Gift = std::function<void(GameServicesManager&)>;

// Takes whole numbers from 0 to a billion, which fit an int. The clamped floor must equal the
// number itself: 2.5 becomes 2 and -1 becomes 0, so both fail.
int TakeCount(Arguments& arguments, std::string_view what) {
  constexpr double Largest = 1e9;
  const double count = arguments.TakeNumber(what);
  if (count != std::clamp(std::floor(count), 0.0, Largest)) Fail("that is not {}", what);
  return static_cast<int>(count);
}

// The currency is a template argument and not a parameter, so that each instance has the plain
// signature the table of gifts holds.
template <CurrencyType Type>
Gift Money(Arguments& arguments) {
  return [amount = TakeCount(arguments, "an amount")](GameServicesManager& services) {
    services.GetPlayerService().AddCurrency(Type, amount);
  };
}

Gift Experience(Arguments& arguments) {
  return [amount = TakeCount(arguments, "an amount")](GameServicesManager& services) {
    services.GetPlayerService().AddExperience(amount);
  };
}

Gift SkillPoints(Arguments& arguments) {
  return [amount = TakeCount(arguments, "an amount")](GameServicesManager& services) {
    services.GetCrewService().AddSkillPoints(amount);
  };
}

// Sets the count, so that a script can also take shots away.
Gift Shots(Arguments& arguments) {
  return [count = TakeCount(arguments, "a number of shots")](GameServicesManager& services) {
    services.GetShipService().GetShip().GetAmmo().ReloadAmmo(count);
  };
}

// Shared by `grant goods` and `reveal`. The three fixed words are tried first, so an item with one
// of those ids could not be reached. Needs the game's assets, hence it is called only from steps.
Reward RewardOf(const std::string& id, uint32_t amount) {
  if (id == "gold") return {RewardType::Gold, amount};
  if (id == "gems") return {RewardType::PremiumCurrency, amount};
  if (id == "experience") return {RewardType::Experience, amount};
  const ItemPreset* item = CommonGameAssets::GetItemPreset(id);
  if (!item) Fail("there is no item \"{}\"", id);
  return {*item, amount};
}

Gift Goods(Arguments& arguments) {
  // Taken in a statement of its own ahead of the count, since the id comes first on the line.
  const std::string id = arguments.TakeWord("an item's id");
  return [id, amount = TakeCount(arguments, "an amount")](GameServicesManager& services) {
    services.CollectReward(RewardOf(id, amount));
  };
}

Gift CrewMember(Arguments& arguments) {
  return [id = arguments.TakeWord("a crew member's id")](GameServicesManager& services) {
    Crew& crew = services.GetCrewService().GetCrew();
    const CrewMemberPreset* member = crew.GetCrewMemberPresetById(id);
    if (!member) Fail("there is no crew member \"{}\"", id);
    // The price is credited before the purchase, so the player has at least that much gold when
    // BuyCrew is called.
    services.GetPlayerService().AddCurrency(CurrencyType::Gold, member->price);
    crew.BuyCrew(*member);
  };
}

Gift ActiveShip(Arguments& arguments) {
  return [id = arguments.TakeWord("a ship's id")](GameServicesManager& services) {
    if (!CommonGameAssets::GetShipPreset(id)) Fail("there is no ship \"{}\"", id);
    services.GetShipService().BuyAndActivateShip(id);
  };
}

Gift Energy(Arguments& arguments) {
  return [amount = TakeCount(arguments, "an amount")](GameServicesManager& services) {
    MapSagaService& saga = services.GetMapSagaService();
    // Emptied first, so that the amount replaces what was there: with 3 left, a grant of 10 takes
    // 3 away and then adds 10.
    saga.ConsumeEnergy(saga.GetCurrentEnergy());
    saga.AddEnergy(amount);
  };
}

// Reports the level as completed with every objective met. The island's id is its index among the
// presets, and the level's region must be one of that island's, because the result of FindRegion
// is dereferenced.
void WinLevel(MapSagaService& saga, int islandId, const MapSagaLevelData& level) {
  ObjectivesMap objectives = level.CreateObjectivesMap({});
  for (auto& objective : objectives) objective.second = true;
  const MapSagaIslandRegion& region =
      *CommonGameAssets::GetMapSagaIslandPreset(islandId).FindRegion(level.RegionId);
  const MapSagaMission mission{level.MissionType, objectives, level.MainObjective.ObjectiveId, {}, islandId,
                               level.LevelId,     region};
  // A region that this win unlocks has its riddle marked as asked at once, before the next level
  // is won.
  if (const auto unlocked = saga.OnMapSagaMissionCompleted(mission, islandId, level.LevelId))
    saga.OnRiddleAsked(unlocked->RegionId);
}

// The first so many of the whole saga, with all their stars.
Gift Levels(Arguments& arguments) {
  return [count = TakeCount(arguments, "a number of levels")](GameServicesManager& services) {
    // A copy, because the captured count is constant and the step may be played again. It runs on
    // across the islands: with 10 levels on the first, a count of 15 wins those and 5 of the
    // second. A count beyond the last level wins them all.
    int left = count;
    const auto& islands = CommonGameAssets::GetMapSagaIslandPresets();
    for (int islandId = 0; islandId < std::ssize(islands); ++islandId) {
      for (const MapSagaLevelData& level : islands[islandId].Levels) {
        if (left-- > 0) WinLevel(services.GetMapSagaService(), islandId, level);
      }
    }
  };
}

// As if the first voyage had been made, and the explanations of the two modes dismissed.
Gift Tutorial(Arguments&) {
  // Works through static calls alone, so the services go unused.
  return [](GameServicesManager&) {
    const TutorialPages& pages = TutorialManager::Pages();
    for (const auto* page :
         {&pages.WalkModeExploration, &pages.CarModeExploration, &pages.CompleteTutorial}) {
      TutorialManager::MarkTutorialAsSeen(page->Id);
    }
    StowkeySaveManager::Save<int32_t>(Constants::WalkingModeVisitedKey, 1);
  };
}

// The usage text in GrantCommand lists the same names by hand, so a new kind has to be added in
// both places.
const std::map<std::string, Gift (*)(Arguments&)> Gifts = {
    {"gold", Money<CurrencyType::Gold>},
    {"gems", Money<CurrencyType::Gems>},
    {"experience", Experience},
    {"skill-points", SkillPoints},
    {"ammo", Shots},
    {"goods", Goods},
    {"crew", CrewMember},
    {"ship", ActiveShip},
    {"energy", Energy},
    {"levels", Levels},
    {"tutorial", Tutorial},
};

Step Grant(Arguments& arguments) {
  const std::string kind = arguments.TakeWord("what to grant");
  const auto read = Gifts.find(kind);
  if (read == Gifts.end()) Fail("\"{}\" cannot be granted", kind);
  // The reader runs here, while the script is read; only the gift it returns is kept for the step.
  return [gift = read->second(arguments)](Driver& driver) {
    driver.Game();
    gift(GameServicesManager::Instance());
  };
}

Step Reveal(Arguments& arguments) {
  std::vector<std::pair<std::string, int>> amounts;
  // At least one pair is needed, and all the pairs go into a single view: "gold 50 gems 3" shows
  // two rewards together.
  do {
    const std::string id = arguments.TakeWord("gold, gems, experience or an item's id");
    amounts.emplace_back(id, TakeCount(arguments, "an amount"));
  } while (!arguments.IsEmpty());
  return [amounts](Driver& driver) {
    driver.Game();
    std::vector<Reward> rewards;
    for (const auto& [id, amount] : amounts) rewards.push_back(RewardOf(id, amount));
    PopupManager::ShowRewardsView(rewards);
  };
}

}  // namespace

Command RevealCommand() { return {"gold|gems|experience|ID N ...", Reveal}; }

Command GrantCommand() {
  return {"gold|gems|experience|skill-points|ammo|energy|levels N, goods ID N, crew|ship ID, tutorial",
          Grant};
}

}  // namespace Brinehold::Drive

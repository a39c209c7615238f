#include "hosts/headless/drive/rough.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "hosts/common/demo_town.h"
#include "hosts/headless/drive/hand.h"
#include "hosts/headless/drive/sea_captain.h"
#include "hosts/targets/failure.h"
#include "hosts/targets/sight.h"
#include "missions/launch/mission_controller.h"
#include "missions/launch/missions_launcher.h"
#include "missions/saga/saga_missions.h"
#include "missions/sea/sea_battle_manager.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "shell/popups/popup_manager.h"
#include "shell/rewards/rewards_view.h"
#include "shell/scenes/scene_loader.h"
#include "state/data/common_game_assets.h"
#include "state/save/save_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/map_saga_service.h"
#include "state/services/player_service.h"
#include "state/services/ship_service.h"
#include "state/util/scene_index.h"

namespace Brinehold::Drive {
namespace {

constexpr double LongestFingersSeconds = 20;
constexpr double LongestWaitSeconds = 30;
constexpr double LongestClockJumpSeconds = 3 * 24 * 3600.0;
constexpr double WayHomeSeconds = 600;
constexpr double LookingSeconds = 0.5;
constexpr double NearbyDegrees = 0.3;  // Some 30 km about the demo town.
constexpr double StrollDegrees = 0.002;
constexpr uint64_t SeedSpread = 0x9e3779b97f4a7c15;
constexpr double SpellSeconds = 0.5;  // Of the fingers, between which the game may die at the worst moment.
constexpr int WorstMomentOdds = 2;    // One in so many spells that end at such a moment end in a kill.
constexpr double LongestBattleSeconds = 300;
constexpr int LargestTreasure = 500;

// What the game rightly logs as an error when the position is taken away from it.
constexpr std::string_view LocationErrors[] = {"Failed to retrieve the user's location",
                                               "GPS initialization timed out"};

// The ways out of every screen, best first; a question that stands in the way is answered yes. Anything else
// that can be tapped comes after them, and now and then before them, so that no two exits keep undoing each
// other.
constexpr std::string_view Exits[] = {
    "OkButton",   "ConfirmButton",     "CloseButton", "SkipAllButton", "ReturnButton",
    "BackButton", "ArchipelagoButton", "GotItButton", "PlayButton",    "CompleteMissionButton",
};
constexpr int TapsToAStrayTap = 4;

int ActiveScene() { return Engine::World::Get<Engine::Scenes>().ActiveIndex(); }

// What a player has earned, which a kill must neither lose nor double.
struct Holdings {
  int64_t Gold = 0;
  int64_t Gems = 0;
  int64_t Experience = 0;
  int Stars = 0;

  static Holdings Now() {
    GameServicesManager& services = GameServicesManager::Instance();
    PlayerService& player = services.GetPlayerService();
    return {player.GetCurrency(CurrencyType::Gold)->Amount(),
            player.GetCurrency(CurrencyType::Gems)->Amount(), player.GetPlayer().CurrentExperience(),
            services.GetMapSagaService().GetMapSaga().GetTotalStarsCount()};
  }

  bool operator==(const Holdings&) const = default;
  std::string ToString() const {
    return fmt::format("{} gold, {} gems, {} experience and {} stars", Gold, Gems, Experience, Stars);
  }
};

// The worst moments to die: while rewards are being shown, and once a battle is decided.
constexpr std::string_view InAReveal = "inside a reveal";
constexpr std::string_view OnAResult = "on a battle's result";

std::optional<std::string_view> WorstMoment() {
  if (Engine::FindFirst<RewardsView>()) return InAReveal;
  const auto battle = Engine::FindFirst<MissionController>();
  if (battle && battle->IsDecided()) return OnAResult;
  return std::nullopt;
}

class Rough {
 public:
  // Its own generator, so that it does not change the game's luck; seeds far apart give other turns.
  explicit Rough(Driver& driver)
      : _driver(driver),
        _random(driver.Seed() * SeedSpread + static_cast<uint64_t>(Engine::Time::FrameCount())) {}

  void Play(double seconds) {
    for (const std::string_view error : LocationErrors) _driver.AllowError(std::string{error});
    const auto& clock = _driver.Device().Clock;
    const double start = clock.SteadySeconds();
    for (const double end = start + seconds; clock.SteadySeconds() < end;) {
      TakeTurn();
      if (_driver.IsRunning()) Inspect();
    }
    GoHome();
    Inspect();
    fmt::print("rough: {:.0f} s of play, {}\n", clock.SteadySeconds() - start, Summary());
  }

 private:
  // Of twenty-four turns, eight are the fingers', three bring a treasure, two let time pass, two bring a fix
  // and two a battle; a pause, a jump of the clock, a change of network, a kill and a quit have one each, and
  // two bring the player back online in town.
  void TakeTurn() {
    const int turn = _random.Range(0, 24);
    HeadlessDevice& device = _driver.Device();
    if (turn < 8) return Fingers(_random.Range(1.0f, LongestFingersSeconds));
    if (turn < 11) return Treasure();
    if (turn < 13) return _driver.Wait(_random.Range(1.0f, LongestWaitSeconds));
    if (turn < 15) return Fix();
    if (turn < 17) return Battle();
    if (turn == 17) {
      ++_pauses;
      _driver.Game().Pause();
      JumpClock(_random.Range(0.0f, 1.0f));
      return _driver.Game().Resume();
    }
    if (turn == 18) return JumpClock(_random.Range(-1.0f, 1.0f));
    if (turn == 19) {
      ++_networkLosses;
      device.Reachability.IsOnline = !device.Reachability.IsOnline;
      return;
    }
    if (turn == 20) {
      ++_kills;
      _driver.Kill();
      return _driver.Restart();
    }
    if (turn == 21) {
      ++_quits;
      _driver.Quit();
      return _driver.Restart();
    }
    // The player comes back to where the game can be played.
    device.Reachability.IsOnline = true;
    device.Location.MoveTo(DemoTown::Centre.Latitude, DemoTown::Centre.Longitude);
    _driver.Wait(1);
  }

  void Fingers(double seconds) {
    for (double left = seconds; left > 0 && _driver.IsRunning(); left -= SpellSeconds) {
      Hand{_driver}.Monkey(std::min(left, SpellSeconds));
      const auto moment = WorstMoment();
      if (moment && _random.Range(0, WorstMomentOdds) == 0) return DieAt(*moment);
    }
  }

  // A claim's worth of gold and experience, whose reveal the fingers may hurry; the game dies inside it if it
  // is still there.
  void Treasure() {
    _driver.Game();
    ++_treasures;
    PopupManager::ShowRewardsView(
        {Reward{RewardType::Gold, static_cast<uint32_t>(_random.Range(1, LargestTreasure))},
         Reward{RewardType::Experience, static_cast<uint32_t>(_random.Range(1, LargestTreasure))}});
    Fingers(_random.Range(0.0f, 3.0f));
    if (_driver.IsRunning() && WorstMoment() == InAReveal) DieAt(InAReveal);
  }

  // The saga's first level, which is always open, launched from the hub with nothing over it, as from a
  // briefing, and fought to its end by a captain; the game dies on its result.
  void Battle() {
    _driver.Game();
    GoHome();
    ++_battles;
    const MapSagaLevelData& level = CommonGameAssets::GetMapSagaIslandPreset(0).Levels.front();
    GameServicesManager::Instance().GetMapSagaService().OnMapSagaIslandSelected(0);
    MissionsLauncher::LaunchMission(SagaMissions::CreateCurrentMission(0, level),
                                    level.GetMissionObjectives(), level.EnemiesData);
    SeaCaptain captain{_driver, SeaCaptain::Tactic::Gunnery};
    captain.Fight(LongestBattleSeconds);
    // A victory counts from the moment that it is won, not from the way back.
    MapSagaService& saga = GameServicesManager::Instance().GetMapSagaService();
    if (captain.HasWon() && saga.GetCurrentLevelStars(0, level.LevelId) == 0)
      Fail("a won battle left no star");
    if (const auto moment = WorstMoment()) DieAt(*moment);
  }

  // Whatever the moment brought must be in the saves, with whatever earned it: the player comes back to
  // exactly what they had. A claim is written with the next round of the saves, which its reveal outlasts; a
  // decided battle is written at once, and a sea battle's "Victory!" is gone before a round is over.
  void DieAt(std::string_view moment) {
    ++(moment == InAReveal ? _revealKills : _resultKills);
    if (moment == InAReveal) _driver.Wait(SaveManager::SaveIntervalSeconds + LookingSeconds);
    if (WorstMoment() != moment) Fail("the game was to die {}, but that moment had passed", moment);
    CheckPurseWaitsForTheReveal();
    const Holdings before = Holdings::Now();
    _driver.Kill();
    _driver.Restart();
    _driver.Wait(LookingSeconds);
    const Holdings after = Holdings::Now();
    if (after != before)
      Fail("the game died {} with {}, and came back with {}", moment, before.ToString(), after.ToString());
  }

  // The purse on the top bar shows what the player has, less what a reveal has still to show.
  static void CheckPurseWaitsForTheReveal() {
    const std::vector<std::string> texts = Sight::Texts(Target::Named("GoldPanel"));
    if (texts.empty() || !Engine::FindFirst<RewardsView>()) return;
    const int64_t gold =
        GameServicesManager::Instance().GetPlayerService().GetCurrency(CurrencyType::Gold)->Amount();
    const int64_t shown = gold - PopupManager::UnrevealedAmount(RewardType::Gold);
    if (texts.front() != std::to_string(shown))
      Fail("the purse shows {} during a reveal, for {} gold of which {} are still to be shown", texts.front(),
           gold, gold - shown);
  }

  // Anywhere on the earth, a leap about the town, a stroll, or no signal at all.
  void Fix() {
    ++_fixes;
    auto& location = _driver.Device().Location;
    const auto around = [&](double reach) {
      location.MoveTo(DemoTown::Centre.Latitude + _random.Range(-1.0f, 1.0f) * reach,
                      DemoTown::Centre.Longitude + _random.Range(-1.0f, 1.0f) * reach);
    };
    switch (_random.Range(0, 4)) {
      case 0:
        return location.MoveTo(_random.Range(-90.0f, 90.0f), _random.Range(-180.0f, 180.0f));
      case 1:
        return around(NearbyDegrees);
      case 2:
        return around(StrollDegrees);
      default:
        return location.LoseSignal();
    }
  }

  // A share of the longest jump, either way.
  void JumpClock(float share) {
    ++_clockJumps;
    _driver.Device().Clock.Wall += std::chrono::round<std::chrono::microseconds>(
        std::chrono::duration<double>{share * LongestClockJumpSeconds});
  }

  // Taps the ways out, or else whatever answers, until the hub stands with nothing over it.
  void GoHome() {
    HeadlessDevice& device = _driver.Device();
    device.Reachability.IsOnline = true;
    device.Location.MoveTo(DemoTown::Centre.Latitude, DemoTown::Centre.Longitude);
    Hand hand{_driver};
    const bool isHome = _driver.WaitUntil(
        [&] {
          if (IsHome()) return true;
          TapTheWayOut(hand);
          return false;
        },
        WayHomeSeconds);
    if (!isHome) Fail("rough handling left a screen that taps cannot leave");
  }

  static bool IsHome() {
    if (ActiveScene() != SceneIndex::Archipelago || SceneLoader::Instance().IsLoading()) return false;
    return Sight::TouchPoint(Target::Named("ExploreButton")).has_value();
  }

  static bool IsAtSea() {
    const auto battle = Engine::FindFirst<SeaBattleManager>();
    return battle && !battle->EnemyShips().empty() && !battle->PlayerShip().IsDestroyed();
  }

  static const Sight::Tappable* FirstExit(const std::vector<Sight::Tappable>& tappables) {
    for (const std::string_view name : Exits) {
      const auto exit = std::find_if(tappables.begin(), tappables.end(),
                                     [&](const Sight::Tappable& each) { return each.Name == name; });
      if (exit != tappables.end()) return &*exit;
    }
    return nullptr;
  }

  // As a player would, it looks at what a tap did before the next.
  void TapTheWayOut(Hand& hand) {
    const auto tappables = Sight::Tappables();
    const Sight::Tappable* way = _random.Range(0, TapsToAStrayTap) == 0 ? nullptr : FirstExit(tappables);
    if (!way && IsAtSea()) {
      // A sea battle has no way out but its end, and the quickest end is to ram the nearest pirate.
      SeaCaptain{_driver, SeaCaptain::Tactic::Folly}.Fight(WayHomeSeconds);
      return;
    }
    if (!way && !tappables.empty()) way = &tappables[_random.Range(0, static_cast<int>(tappables.size()))];
    if (way) hand.Tap(way->Point);
    _driver.Wait(LookingSeconds);
  }

  // What must hold whatever the player did.
  void Inspect() {
    _scenes.insert(ActiveScene());
    for (const std::string_view folder : {std::string_view{}, SaveFolder}) {
      for (const std::string& name : _driver.Device().Files.List(folder)) {
        if (name.find("unreadable") != std::string::npos) Fail("a save was unreadable: {}", name);
      }
    }
    GameServicesManager& services = GameServicesManager::Instance();
    for (const CurrencyType type : {CurrencyType::Gold, CurrencyType::Gems}) {
      const int64_t amount = services.GetPlayerService().GetCurrency(type)->Amount();
      if (amount < 0) Fail("the purse holds {} {}", amount, Enums::GetEnumName(type));
    }
    Ship& ship = services.GetShipService().GetShip();
    if (ship.GetAmmo().AmmoCount() < 0) Fail("the ship has {} shots", ship.GetAmmo().AmmoCount());
    const int energy = services.GetMapSagaService().GetMapSaga().Energy();
    if (energy < 0) Fail("the energy is {}", energy);
  }

  std::string Summary() const {
    const std::string scenes = fmt::format("{}", fmt::join(_scenes, " "));
    return fmt::format(
        "{} pauses, {} kills, {} more inside reveals and {} on battles' results, {} quits, {} clock jumps, "
        "{} "
        "network changes, {} fixes, {} treasures, {} battles; scenes {}",
        _pauses, _kills, _revealKills, _resultKills, _quits, _clockJumps, _networkLosses, _fixes, _treasures,
        _battles, scenes);
  }

  static constexpr std::string_view SaveFolder = "Save";  // Beside the preferences.

  Driver& _driver;
  Engine::RandomSource _random;
  std::set<int> _scenes;
  int _pauses = 0;
  int _kills = 0;
  int _revealKills = 0;
  int _resultKills = 0;
  int _treasures = 0;
  int _battles = 0;
  int _quits = 0;
  int _clockJumps = 0;
  int _networkLosses = 0;
  int _fixes = 0;
};

Step Roughly(Arguments& arguments) {
  return [seconds = arguments.TakeDuration()](Driver& driver) {
    driver.Game();
    Rough{driver}.Play(seconds);
  };
}

}  // namespace

Command RoughCommand() { return {"SECONDS", Roughly}; }

}  // namespace Brinehold::Drive

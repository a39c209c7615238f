#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/ui/image.h"
#include "hosts/headless/drive/hand.h"
#include "hosts/headless/drive/script.h"
#include "hosts/targets/failure.h"
#include "hosts/targets/sight.h"
#include "missions/saga_service.h"

// The whole game, from the first launch to the last ruins, played by one who sees only the screen. Chance
// decides what turns up on a walk and how a battle goes, so the player does not follow a script: it walks
// the town's loops and takes what it finds, sells what the market buys, spends on what helps next, tries the
// next open level, and walks again after a defeat, as a person would.
namespace Brinehold::Drive {
namespace {

using Engine::Vec2;

const std::string PlaysDir = BRINEHOLD_PLAYS_DIR;

// A player who wins no battle in this many days running has lost the thread.
constexpr int DaysWithoutProgress = 6;
constexpr int MostDays = 40;
constexpr int SagaIslands = 3;
constexpr double NextMorningSeconds = 18 * 3600;
constexpr int SchoonerPrice = 3500;
// Every third day the player drives round the loop instead, at some 40 km/h.
constexpr int DriveEvery = 3;
constexpr double DrivingSecondsPerStop = 5;
constexpr int MostFindsClaimed = 6;
constexpr int MostSales = 40;
constexpr int KeptOfEach = 10;
// Gold that the player keeps back when it trains its seekers.
constexpr int Reserve = 1000;

// A stop of a walk: a fix, and whether an island of the town is in reach there.
struct Stop {
  double Latitude = 0;
  double Longitude = 0;
  bool HasIsland = false;
};

// The loops round the town, as the scripted walks go them: the fixes, and where they tap an island.
std::vector<Stop> ReadWalk(const std::string& name) {
  std::ifstream file{PlaysDir + "/voyage/" + name};
  std::vector<Stop> stops;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words{line};
    std::string command;
    words >> command;
    if (command == "fix") {
      Stop stop;
      words >> stop.Latitude >> stop.Longitude;
      stops.push_back(stop);
    } else if (line == "tap @Island" && !stops.empty()) {
      stops.back().HasIsland = true;
    }
  }
  return stops;
}

const std::vector<Stop> FirstWalk = ReadWalk("first_walk.play");
const std::vector<Stop> EastWalk = ReadWalk("second_walk.play");
const std::vector<Stop> WestWalk = ReadWalk("west_walk.play");

// The riddles of the regions, as a player who reads them would answer: a phrase of each, and the picture of
// the good that answers it.
const std::pair<const char*, const char*> Riddles[] = {
    {"long, yellow", "goods/bananas"},           {"ten thousand little wings", "goods/honey"},
    {"Never beans", "goods/tea_leaves"},         {"tied in knots", "goods/rope"},
    {"towns without people", "goods/sea_chart"}, {"drop me and I am done", "goods/pottery"},
    {"between two shells", "goods/black_pearl"}, {"caterpillar's thread", "goods/silk_bolt"},
    {"grows longer", "goods/spyglass"},
};

// Whether one of the pictures on or inside the target shows this.
bool Shows(const Target& target, const std::string& picture) {
  for (const Engine::Object* match : Sight::Matches(target)) {
    for (const auto& image : match->GetAllInChildren<Engine::Ui::Image>()) {
      if (image->GetSprite().Address() == picture) return true;
    }
  }
  return false;
}

// Every seeker, in the order that a player hires them, each as soon as there are the gold and a cabin.
const char* const Seekers[] = {"jory_quickfoot", "hob_cutler",       "fern_fletcher",
                               "lila_shade",     "astrid_ironside",  "kenji_longshot",
                               "silent_sable",   "baron_breakwater", "imara_skypiercer"};

int NumberIn(const std::string& text) {
  std::string digits;
  for (const char letter : text) {
    if (std::isdigit(static_cast<unsigned char>(letter)))
      digits += letter;
    else if (letter == '/' && !digits.empty())
      break;
  }
  return digits.empty() ? -1 : std::stoi(digits);
}

class Voyager {
 public:
  explicit Voyager(Driver& driver) : _driver(driver), _hand(driver) {}

  void PlayWholeGame() {
    // The first day: the tutorial, then the first walk, the harbour and the saga as on every other day.
    Play("include voyage/first_launch.play");
    Walk(FirstWalk);
    VisitHarbour();
    PlaySaga();
    int lastProgress = 1;
    for (_day = 2; !HasWonEverything(); ++_day) {
      if (_day > MostDays || _day - lastProgress > DaysWithoutProgress)
        Fail("after {} days the voyage makes no progress; last on screen:\n{}", _day,
             Sight::DescribeScreen());
      Play(fmt::format("clock {}", NextMorningSeconds));
      if (_day % DriveEvery == 0) {
        Play("tap \"Explore\"\ntap @CarModeButton\nwait 1");
        // The warning that comes before the first drive.
        if (Sees("Got it!")) Play("tap @DontShowAgainToggle\ntap \"Got it!\"");
        Play("expect-scene 2");
        Drive(_day % 2 == 0 ? EastWalk : WestWalk);
      } else {
        Play("tap \"Explore\"\ntap @WalkingModeButton\nexpect-scene 2");
        Walk(_day % 2 == 0 ? EastWalk : WestWalk);
      }
      VisitHarbour();
      if (PlaySaga()) lastProgress = _day;
      fmt::print("Day {}: {} gold, {} seekers hired, {} levels trained, {} battles, {} lost\n", _day, Gold(),
                 _hiredSeekers, _trainings, _battles, _defeats);
    }
  }

  int Days() const { return _day - 1; }
  int Walks() const { return _walks; }
  int Drives() const { return _drives; }
  int DrivenFinds() const { return _drivenFinds; }
  int Battles() const { return _battles; }
  int Defeats() const { return _defeats; }
  int Earned() const { return _earned; }
  int Trainings() const { return _trainings; }
  int SchoonerDay() const { return _schoonerDay; }

 private:
  // As if the lines stood in a script beside the others, whose includes they share.
  void Play(const std::string& script) { Script{script, PlaysDir + "/voyager"}.Play(_driver); }
  bool Sees(const Target& target) { return Sight::IsThere(target); }
  bool Sees(const std::string& text) { return Sight::IsThere(Target::WithText(text)); }

  // What the screen says, in reading order.
  std::vector<std::string> Texts(const Target& target) {
    auto texts = Sight::Texts(target);
    std::reverse(texts.begin(), texts.end());
    return texts;
  }

  int Gold() {
    const auto texts = Texts(Target::Named("GoldPanel"));
    return texts.empty() ? 0 : NumberIn(texts.front());
  }

  // Taps whatever asks for a tap before play goes on: rewards, a page of help, a region's riddle, a full
  // hold.
  void Settle() {
    for (int round = 0; round < 8; ++round) {
      if (Sees(Target::Named("RewardsView"))) {
        Play("include parts/take_rewards.play");
      } else if (Sees(Target::Named("QuizAnswerButton0"))) {
        AnswerRiddle();
      } else if (Sees("Got it!")) {
        Play("tap \"Got it!\"");
      } else if (Sees(Target::Named("CargoPopup"))) {
        Play("tap @CargoPopup/CloseButton");
        if (Sees("Continue")) Play("tap \"Continue\"");
      } else {
        return;
      }
      _driver.Wait(1);
    }
  }

  void AnswerRiddle() {
    Play("expect @QuizAnswerButton3");
    _driver.WaitUntil([&] { return Sight::TouchPoint(Target::Named("QuizAnswerButton3")).has_value(); });
    const auto story = Texts(Target::Named("StoryText"));
    const std::string text = story.empty() ? "" : story.front();
    for (const auto& [phrase, picture] : Riddles) {
      if (text.find(phrase) == std::string::npos) continue;
      for (int answer = 0; answer < 4; ++answer) {
        const auto button = Target::Named(fmt::format("QuizAnswerButton{}", answer));
        if (Shows(button, picture)) {
          Play(fmt::format("tap @QuizAnswerButton{}", answer));
          _driver.Wait(2);
          return;
        }
      }
    }
    Fail("a riddle that this player cannot answer:\n{}", Sight::DescribeScreen());
  }

  // Out on foot, round one of the town's loops, taking every island's reward and whatever turns up.
  void Walk(const std::vector<Stop>& stops) {
    Play("wait 20");
    VisitIslands();
    TakeFinds();
    for (const Stop& stop : stops) {
      Play(fmt::format("fix {:.6f} {:.6f}\nwait 40", stop.Latitude, stop.Longitude));
      Settle();
      if (stop.HasIsland) VisitIslands();
      TakeFinds();
    }
    ++_walks;
    _driver.Wait(2);
    Settle();
    Play("tap @ArchipelagoButton\nexpect-scene 1");
    Settle();
  }

  // Round a loop by car, then, parked, the finds of the drive one by one by their games, and the islands in
  // sight. Survivors are left, as on foot.
  void Drive(const std::vector<Stop>& stops) {
    Settle();
    for (const Stop& stop : stops)
      Play(fmt::format("fix {:.6f} {:.6f}\nwait {}", stop.Latitude, stop.Longitude, DrivingSecondsPerStop));
    ++_drives;
    Play("tap \"Driving\"\nexpect \"Stopped\"\nwait 2");
    Settle();
    const auto finds = Target::Named("FoundExplorationActivitiesButton");
    const auto popup = Target::Named("FoundExplorationActivitiesPopup");
    // After each game the popup opens again by itself.
    for (int find = 0; find < MostFindsClaimed; ++find) {
      _driver.Wait(2);
      Settle();
      if (!Sees(popup)) {
        if (!Sight::TouchPoint(finds)) break;
        Play("tap @FoundExplorationActivitiesButton\nexpect @FoundExplorationActivitiesPopup");
      }
      if (!Sees("Chests")) break;
      Play("tap \"Chests\"\nwait 0.5");
      if (!Sight::TouchPoint(Target::Named("ClaimButton"))) break;
      Play("tap @ClaimButton\nmini-game win");
      ++_drivenFinds;
    }
    _driver.Wait(2);
    Settle();
    if (Sees(popup)) Play("tap @FoundExplorationActivitiesPopup/CloseButton");
    VisitIslands();
    _driver.Wait(2);
    Settle();
    Play("tap @ArchipelagoButton\nexpect-scene 1");
    Settle();
  }

  void VisitIslands() {
    std::vector<Vec2> islands;
    for (const auto& tappable : Sight::Tappables()) {
      if (tappable.Name == "Island") islands.push_back(tappable.Point);
    }
    for (const Vec2 island : islands) {
      _hand.Tap(island);
      _driver.Wait(1.5);
      if (Sees("Claim")) Play("tap \"Claim\"");
      Settle();
      if (Sees(Target::Named("CollectRewardsButton"))) Play("tap @CollectRewardsButton");
      Settle();
      if (Sees(Target::Named("IslandPopup"))) Play("tap @IslandPopup/CloseButton");
      Settle();
    }
  }

  void TakeFinds() {
    // Survivors fill the cabins that seekers need, and a player who has room for none leaves them be.
    for (const char* find : {"FloatingChest", "FishingSpot"}) {
      if (!Sight::TouchPoint(Target::Named(find))) continue;
      try {
        Play(fmt::format("tap @{}\nmini-game win", find));
      } catch (const Failure&) {
        // Too far off, or already gone: walk on.
      }
      Settle();
    }
  }

  // At the harbour: sell what the market buys, then spend on what helps next.
  void VisitHarbour() {
    OpenHarbour();
    Play("tap @MarketButton");
    const int before = Gold();
    // All of each good but what the shipyard asks for, of which ten at a time go once there are twice as
    // many.
    for (const bool isKept : {false, true}) {
      // With nothing left to sell the choice of how many goes.
      const std::string amount = isKept ? "TenItemsButton" : "MaxItemsButton";
      if (!Sight::TouchPoint(Target::Named(amount))) break;
      Play("tap @" + amount);
      for (int sold = 0; sold < MostSales; ++sold) {
        const auto texts = Texts(Target::Named("MarketPopup"));
        auto held = texts.begin() + std::min<ptrdiff_t>(2, texts.size());
        for (; held != texts.end(); ++held) {
          if (held->starts_with("In hold:") && _keptGoods.contains(*(held - 2)) == isKept &&
              (!isKept || NumberIn(*held) >= 2 * KeptOfEach))
            break;
        }
        if (held == texts.end()) break;
        Play(fmt::format("tap @SellItemButton beside \"{}\"\ntap @OkButton", *(held - 2)));
      }
    }
    _earned += Gold() - before;
    Play("tap @MarketPopup/CloseButton");
    Spend();
  }

  // The harbour's menu of ship, crew and market, which a tap on the harbour opens and closes.
  void OpenHarbour() {
    if (!Sees(Target::Named("MarketButton"))) Play("tap @Archipelago\nexpect @MarketButton");
  }

  void Spend() {
    // A bigger hold first, for the goods that only merchants and the shipyard take.
    Upgrade("Cargo");
    if (!_hasSchooner && Gold() >= SchoonerPrice) {
      OpenHarbour();
      Play(
          "tap @ShipButton\ntap @NextButton\nexpect \"Fair Petrel\"\ntap \"3 500\"\nexpect "
          "\"Active\"");
      CloseAll("ShipPopup");
      _hasSchooner = true;
      _schoonerDay = _day;
    }
    for (bool hasRoom = true; hasRoom && _hiredSeekers < static_cast<int>(std::size(Seekers));) {
      OpenHarbour();
      Play("tap @CrewButton");
      const auto crew = Texts(Target::Named("CrewPopup"));
      const auto free = std::find(crew.begin(), crew.end(), "Free");
      hasRoom = free + 1 < crew.end() && NumberIn(*(free + 1)) > 0;
      if (!hasRoom) {
        CloseAll("CrewPopup");
        hasRoom = Upgrade("Cabins");
        continue;
      }
      Play(fmt::format("tap @AddSeeker\ntap @AvailableCrewList/{}", Seekers[_hiredSeekers]));
      const int before = Gold();
      if (Sight::TouchPoint(Target::Named("BuyButton"))) Play("tap @BuyButton");
      _driver.Wait(1);
      const bool hasHired = Gold() < before;
      CloseAll("CrewPopup");
      if (!hasHired) break;
      ++_hiredSeekers;
    }
    TrainSeekers();
  }

  // Spends what is left on the seekers' levels, a level each in turn, all but a reserve.
  void TrainSeekers() {
    OpenHarbour();
    Play("tap @CrewButton\ntap @AddSeeker\nexpect @CrewMembersList");
    std::vector<std::string> aboard;
    for (const char* seeker : Seekers) {
      if (!Sight::Matches(Target::Named(fmt::format("CrewMembersList/{}", seeker))).empty())
        aboard.push_back(seeker);
    }
    for (bool hasTrained = true; hasTrained && Gold() > Reserve;) {
      hasTrained = false;
      for (const std::string& seeker : aboard) {
        if (Gold() <= Reserve) break;
        Play(fmt::format("tap @CrewMembersList/{}", seeker));
        _driver.Wait(0.5);
        if (!Sight::TouchPoint(Target::WithText("Upgrade"))) continue;
        Play("tap \"Upgrade\"\nexpect @CrewUpdatePopup/UpgradeButton");
        const int before = Gold();
        if (Sight::TouchPoint(Target::Named("CrewUpdatePopup/UpgradeButton")))
          Play("tap @CrewUpdatePopup/UpgradeButton");
        _driver.Wait(1);
        if (Gold() < before) {
          hasTrained = true;
          ++_trainings;
        }
        if (Sees(Target::Named("CrewUpdatePopup"))) Play("tap @CrewUpdatePopup/CloseButton");
        _driver.Wait(0.5);
      }
    }
    CloseAll("CrewPopup");
  }

  // Taps the topmost close button until the popup has gone.
  void CloseAll(const std::string& popup) {
    for (int round = 0; round < 5 && Sees(Target::Named(popup)); ++round) {
      Play("tap @CloseButton");
      _driver.Wait(0.5);
    }
  }

  // The goods that an upgrade asks for and the hold lacks, "In hold: Timber 0/2, Canvas 0/1", are kept from
  // the market from now on.
  void RememberNeeds() {
    for (const std::string& text : Texts(Target::WithText("In hold: "))) {
      std::istringstream needs{text.substr(text.find(':') + 1)};
      for (std::string need; std::getline(needs, need, ',');) {
        need = need.substr(need.find_first_not_of(' '));
        _keptGoods.insert(need.substr(0, need.rfind(' ')));
      }
    }
  }

  // Upgrades a part of the ship at the shipyard. Returns whether the gold and goods were there.
  bool Upgrade(const std::string& part) {
    OpenHarbour();
    Play(fmt::format("tap @ShipButton\ntap @UpgradeButton beside \"{}\"", part));
    const int before = Gold();
    if (Sight::TouchPoint(Target::WithText("Upgrade"))) Play("tap \"Upgrade\"");
    _driver.Wait(1);
    const bool hasUpgraded = Gold() < before;
    if (!hasUpgraded) RememberNeeds();
    CloseAll("ShipPopup");
    return hasUpgraded;
  }

  // Tries every open level that is not yet won, island by island, and the ruins. Returns whether a battle
  // was won.
  bool PlaySaga() {
    bool hasWon = false;
    for (int island = 1; island <= SagaIslands; ++island) {
      try {
        Play(fmt::format("tap @SagaIsland{}\nexpect-scene 3", island));
      } catch (const Failure&) {
        // Not yet enough stars for this island.
        break;
      }
      _driver.WaitUntil([] { return !Sight::Matches(Target::Named("Level1/StarsText")).empty(); });
      // A region freed while the player was away asks its riddle once the ship has arrived.
      _driver.Wait(4);
      Settle();
      bool isLocked = false;
      for (int level = 1; !isLocked; ++level) {
        const auto stars = Target::Named(fmt::format("Level{}/StarsText", level));
        // A level that was opened just now takes a moment to appear.
        if (!_driver.WaitUntil([&] { return !Sight::Matches(stars).empty(); }, 3)) break;
        // The map keeps in view where the saga has got to; the first levels may lie behind the bar, won.
        if (!Sees(stars)) continue;
        if (Sees(Target::Named(fmt::format("Level{}/LockUI", level)))) {
          isLocked = true;
          break;
        }
        // A lost battle keeps the stars of what was done, so a level is won once the next one opens, or the
        // ruins after the last.
        const auto said = Texts(stars);
        const int starsWon = said.empty() ? 0 : NumberIn(said.front());
        const bool isFull = !said.empty() && said.front().ends_with(fmt::format("/{}", starsWon));
        const auto next = Target::Named(fmt::format("Level{}/StarsText", level + 1));
        const bool isPassed =
            starsWon > 0 &&
            (Sight::Matches(next).empty() ? Sight::TouchPoint(Target::Named("Ruins")).has_value()
                                          : !Sees(Target::Named(fmt::format("Level{}/LockUI", level + 1))));
        if (isFull || isPassed) continue;
        if (!Fight(fmt::format("@Level{}/LevelButton", level))) {
          isLocked = true;
          break;
        }
        hasWon = true;
      }
      const auto ruins = Target::Named("Ruins");
      if (!isLocked && !Sees(Target::Named("DefeatedMark")) && Sight::TouchPoint(ruins)) {
        if (!Fight("@Ruins"))
          isLocked = true;
        else
          hasWon = true;
      }
      if (!isLocked && island == SagaIslands && Sees(Target::Named("DefeatedMark"))) _hasWonEverything = true;
      Settle();
      Play("tap @BackButton\nexpect-scene 1");
      if (isLocked) break;
    }
    return hasWon;
  }

  // Opens the level's briefing, fights by its objectives, and comes back to the saga map.
  bool Fight(const std::string& level) {
    const auto energy = Texts(Target::Named("EnergyPanel"));
    if (!energy.empty() && NumberIn(energy.front()) == 0) return false;
    Play("tap " + level);
    _driver.Wait(1);
    if (!Sees("Launch")) Fail("{} opens no briefing:\n{}", level, Sight::DescribeScreen());
    ++_battles;
    const bool atSea = Sees("Sink every pirate ship");
    const bool hasChest = Sees("Find the hidden chest");
    std::vector<std::string> orders;
    if (atSea) {
      orders = {"sea-battle fight 400", "sea-battle fight 400"};
    } else {
      if (hasChest) orders.push_back("battle dig");
      // The main objective, which ends the battle, comes first on the briefing, and is fought for last.
      const auto objectives = Texts(Target::WithText(""));
      const auto main = std::find_if(objectives.begin(), objectives.end(), [](const std::string& text) {
        return text == "Defeat all enemies" || text == "Destroy the fortress" ||
               text.starts_with("Defeat the");
      });
      if (main == objectives.end()) Fail("a briefing with no objective:\n{}", Sight::DescribeScreen());
      if (*main == "Defeat all enemies")
        orders.insert(orders.end(), {"battle fight Boss", "battle fight Pirate"});
      else if (*main == "Destroy the fortress")
        orders.insert(orders.end(), {"battle fight Pirate", "battle fight Fortress"});
      else
        orders.push_back("battle fight Boss");
      // A chest out of reach, or an enemy who is not on this map, leaves the next order to do the work; the
      // last is given once more, and a battle still undecided after that is waited out.
      orders.push_back(orders.back());
      orders.push_back("battle idle");
    }
    Play(atSea ? "tap @LaunchMissionButton\nexpect-scene 4" : "tap \"Launch\"\nexpect-scene 5");
    const auto isDecided = [&] {
      return Sees("Victory!") || Sees("Shipwrecked!") || Sees(Target::Named("ReturnButton")) ||
             Sees(Target::Named("BackButton"));
    };
    for (const std::string& order : orders) {
      if (isDecided()) break;
      try {
        Play(order);
      } catch (const Failure&) {
        // The screen tells how it went.
      }
    }
    _driver.Wait(1);
    const bool hasWon = Sees("Victory!") || (level == "@Ruins" && !Sees("driven back"));
    if (!_driver.WaitUntil([&] {
          if (Sight::TouchPoint(Target::Named("ReturnButton"))) Play("tap @ReturnButton");
          return Sees(Target::Named("BackButton"));
        }))
      Fail("no way back to the saga map:\n{}", Sight::DescribeScreen());
    _driver.Wait(2);
    Settle();
    if (!hasWon) ++_defeats;
    return hasWon;
  }

  bool HasWonEverything() const { return _hasWonEverything; }

  Driver& _driver;
  Hand _hand;
  int _day = 0;
  int _walks = 0;
  int _drives = 0;
  int _drivenFinds = 0;
  int _battles = 0;
  int _defeats = 0;
  int _earned = 0;
  int _hiredSeekers = 0;
  int _trainings = 0;
  std::set<std::string> _keptGoods;
  bool _hasSchooner = false;
  int _schoonerDay = 0;
  bool _hasWonEverything = false;
};

// BRINEHOLD_VOYAGE_SEED plays another run of chance.
TEST(Voyage, WinsEveryLevelAndRuinsOfTheThreeIslandsByTouchWalksAndTimeAlone) {
  const char* seed = std::getenv("BRINEHOLD_VOYAGE_SEED");
  Driver driver{{.Seed = seed ? std::stoull(seed) : 1}};
  Voyager voyager{driver};
  voyager.PlayWholeGame();

  for (const MapSagaIsland& island : SagaService().GetMapSaga().Islands()) {
    EXPECT_TRUE(island.HasCompletedAllLevels()) << island.IslandId();
    EXPECT_EQ(island.DefeatedRuins().size(), 1) << island.IslandId();
  }
  fmt::print(
      "The whole voyage: days {}, walks {}, drives {} ({} finds claimed), hours of play {:.1f}, battles {} "
      "({} lost), levels of seekers trained {}, the schooner on day {}, gold from the market {}.\n",
      voyager.Days(), voyager.Walks(), voyager.Drives(), voyager.DrivenFinds(),
      driver.Device().Clock.SteadySeconds() / 3600, voyager.Battles(), voyager.Defeats(), voyager.Trainings(),
      voyager.SchoonerDay(), voyager.Earned());
}

}  // namespace
}  // namespace Brinehold::Drive

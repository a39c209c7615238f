/*
 * Drives the HUD through taps, events and rewards, and compares what it shows with what the player
 * owns. The two differ on purpose: experience and gold belong to the player at once, while the bar
 * and the purse catch up as a reveal or an animation proceeds. Tests therefore change the state,
 * run some time and then read the texts on the screen. The later ones cover the settings, the
 * sliding menus, the return to the hub and the ship model.
 */
#include "engine/scene/scenes.h"
#include "shell/hud/dropdown_menu.h"
#include "shell/hud/experience_bar.h"
#include "shell/hud/hideable_menu.h"
#include "shell/hud/hud_events.h"
#include "shell/hud/map_actions.h"
#include "shell/hud/player_location.h"
#include "shell/hud/top_bar.h"
#include "shell/scenes/scene_loader.h"
#include "shell/settings/settings_popup.h"
#include "shell/ship/ship_model.h"
#include "state/util/scene_index.h"
#include "support/shell_game.h"
#include "support/test_quests.h"

namespace Brinehold {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Hud : public ShellGame {
 protected:
  Hud() {
    PopupManager::Instance().Register<SettingsPopup>();
    Engine::Spawn<SceneLoader>();
    // The hub is registered with an empty builder, so that returning to it has a scene to load.
    scenes.Register(SceneIndex::Archipelago, [] {});
  }

  // The levels that the bar shows, in turn, until it has come to rest.
  std::vector<std::string> WatchLevels() {
    std::vector<std::string> levels;
    // The condition is never met, so the full three seconds run. It serves to look at the level
    // and note it when it differs from the last one noted.
    RunUntil(
        [&] {
          const std::string level = See("LevelText")->Text;
          if (levels.empty() || levels.back() != level) levels.push_back(level);
          return false;
        },
        3);
    return levels;
  }

  Engine::Scenes& scenes = Engine::World::Get<Engine::Scenes>();
};

TEST_F(Hud, TheExperienceBarStepsThroughEveryLevelOfAGain) {
  ui.View<ExperienceBar>();
  RunFrames();
  // Level n begins at 50 * n * n points, so 200 is exactly the start of level 2, at 0%.
  Players().AddExperience(200);
  EXPECT_THAT(WatchLevels(), ElementsAre("1", "2"));
  EXPECT_THAT(Texts(), Contains("0%"));

  // Half way through level 5, in two gains of which the second comes while the first is shown.
  Players().AddExperience(700);
  RunSeconds(0.2);
  // The total is now 200 + 700 + 625 = 1525, half way between 1250, where level 5 begins, and
  // 1800, where level 6 would.
  Players().AddExperience(625);
  EXPECT_THAT(WatchLevels(), ElementsAre("2", "3", "4", "5"));
  EXPECT_THAT(Texts(), Contains("50%"));
}

TEST_F(Hud, TheExperienceBarStopsAtTheHighestLevel) {
  const int highest = CommonGameAssets::GetGameConstants().PlayerMaxLevel;
  // One point short of the highest level, so the bar starts one level below it.
  Players().AddExperience(50 * highest * highest - 1);
  ui.View<ExperienceBar>();
  RunFrames();
  Players().AddExperience(1'000'000);
  EXPECT_THAT(WatchLevels(), ElementsAre(std::to_string(highest - 1), std::to_string(highest)));
  EXPECT_THAT(Texts(), Contains("MAX"));
}

// At the highest level a reveal offers experience that the player does not get: a bar made while it waits
// stays at that level, and no level is gained as the tile appears.
TEST_F(Hud, AtTheHighestLevelABarMadeDuringARevealGainsNoLevel) {
  const int highest = CommonGameAssets::GetGameConstants().PlayerMaxLevel;
  Players().AddExperience(50 * highest * highest);
  PopupManager::ShowRewardsView({Reward{RewardType::Gold, 5}, Reward{RewardType::Experience, 40}});
  RunSeconds(1);
  ui.View<ExperienceBar>();
  RunFrames();
  EXPECT_EQ(See("LevelText")->Text, std::to_string(highest));
  ASSERT_TRUE(Tap("SkipAllButton"));
  EXPECT_THAT(WatchLevels(), ElementsAre(std::to_string(highest)));
}

TEST_F(Hud, TheTopBarFollowsThePurseAndCanRiseOverAPopup) {
  ui.View<TopBar>();
  RunFrames();
  // Adds the difference to the present gold, so the total is 1234567 whatever the player began
  // with.
  Players().AddCurrency(CurrencyType::Gold, 1234567 - Gold());
  ASSERT_TRUE(Tap("SettingsButton"));
  RunSeconds(0.5);
  EXPECT_THAT(Texts(), IsSupersetOf({"1234567", "GPS Accuracy"}));
  EXPECT_FALSE(Tap("SettingsButton"));

  // Until now the popup covers the bar and its button cannot be tapped. The raised value lifts the
  // bar above it.
  PopupManager::OnPopupStateChanged.Raise(100);
  RunFrames();
  EXPECT_TRUE(Tap("SettingsButton"));
}

TEST_F(Hud, TheTopBarOpensNothingBehindAReveal) {
  ui.View<TopBar>();
  PopupManager::ShowRewardsView({Reward{RewardType::Gold, 5}});
  RunSeconds(1);
  EXPECT_FALSE(Tap("SettingsButton"));
  PopupManager::CloseRewardsView();
  RunFrames();
  EXPECT_TRUE(Tap("SettingsButton"));
}

// The reward is the player's from the start of its reveal; the purse shows it as its tile appears.
TEST_F(Hud, ThePurseGrowsWithTheRevealOfWhatWasGrantedAtItsStart) {
  Players().AddCurrency(CurrencyType::Gold, 100 - Gold());
  ui.View<TopBar>();
  // The 200 points are exactly enough for level 2. A second later the player has 105 gold and
  // level 2, while the screen still shows 100 and level 1.
  PopupManager::ShowRewardsView({Reward{RewardType::Gold, 5}, Reward{RewardType::Experience, 200}});
  RunSeconds(1);
  EXPECT_EQ(Gold(), 105);
  EXPECT_EQ(Players().GetCurrentLevel(), 2);
  EXPECT_THAT(Texts(), Contains("100"));
  EXPECT_EQ(See("LevelText")->Text, "1");
  ASSERT_TRUE(Tap("SkipAllButton"));
  EXPECT_THAT(WatchLevels(), ElementsAre("1", "2"));
  EXPECT_THAT(Texts(), AllOf(Contains("105"), Not(Contains("100"))));
}

TEST_F(Hud, ThePurseLeavesOutWhatWasEarnedWhileDrivingUntilTheCarStops) {
  Players().AddCurrency(CurrencyType::Gold, 100 - Gold());
  ui.View<TopBar>();
  Explorations().StartExploration(ExplorationMode::CarMode);
  // A quest finished during the drive pays its gold at once, but the purse must go on showing 100.
  Services().OnQuestAccepted(TestQuests::Escort("bay"));
  Quests().SetQuestTaskProgress("destination_bay");
  Services().AutomaticallyCompleteQuestsAndGiveRewards("bay");
  RunSeconds(1);
  EXPECT_GT(Gold(), 100);
  EXPECT_THAT(Texts(), Contains("100"));

  // Ends the drive, which brings up the reveal of the stored rewards. The purse catches up after
  // it.
  Services().ToggleCarExplorationState();
  RunSeconds(1);
  ASSERT_TRUE(Tap("SkipAllButton"));
  RunSeconds(2);
  EXPECT_THAT(Texts(), AllOf(Contains(std::to_string(Gold())), Not(Contains("100"))));
}

TEST_F(Hud, TheSettingsStopOnlyAReceiverThatTheyStarted) {
  using Engine::LocationStatus;
  // Opens and closes the settings, and checks that the receiver runs in between. The waits let the
  // popup finish opening and closing.
  const auto visit = [&] {
    TopBar::ShowSettings();
    RunSeconds(0.5);
    EXPECT_NE(Location.Status(), LocationStatus::Stopped);
    EXPECT_TRUE(Tap("CloseButton"));
    RunSeconds(0.6);
  };
  // The receiver was stopped before this visit, so the settings started it and have to stop it.
  visit();
  EXPECT_EQ(Location.Status(), LocationStatus::Stopped);

  // A step that the default update distance would not report.
  Location.Start(5, 1);
  Location.MoveTo(50, 10, 1);
  visit();
  // The step of 0.00003 degrees of latitude is about 3.3 metres. The fix follows it only if the
  // second visit left the receiver running with the settings it was started with.
  Location.MoveTo(50.00003, 10, 1);
  EXPECT_GT(Location.LastFix().Latitude, 50);
}

TEST_F(Hud, TheMenuSlidesOutAndOffersTheSettingsWithoutGps) {
  ui.View<DropdownMenu>().AlignSelf(Ui::Align::End);
  RunFrames();
  EXPECT_FALSE(Tap("SettingsButton"));
  ASSERT_TRUE(Tap("MenuStateButton"));
  // The button refuses a second tap while the menu is still sliding.
  EXPECT_FALSE(Tap("MenuStateButton"));
  RunSeconds(0.6);
  ASSERT_TRUE(Tap("SettingsButton"));
  RunSeconds(0.6);
  EXPECT_TRUE(See("MusicSwitch"));
  EXPECT_FALSE(See("GpsSettingsContainer"));
  // Opening the settings also puts the menu away, and its button with it.
  EXPECT_FALSE(See("SettingsButton"));
}

TEST_F(Hud, AHideableMenuObeysTheLatestEvent) {
  ui.Button("Sail").With<HideableMenu>();
  HudEvents::OnBayStateChanged.Raise(true);
  EXPECT_FALSE(Tap("SailButton"));
  // This starts to bring the button back, and the opposite event arrives 0.1 seconds later, before
  // the movement is over. The later one has to win.
  HudEvents::OnMiniGameStateChanged.Raise(false);
  RunSeconds(0.1);
  HudEvents::OnMiniGameStateChanged.Raise(true);
  RunSeconds(0.3);
  EXPECT_FALSE(See("SailButton"));
  HudEvents::OnMiniGameStateChanged.Raise(false);
  RunSeconds(0.3);
  EXPECT_TRUE(Tap("SailButton"));
}

TEST_F(Hud, ReturningKeepsTheLastLocationUnlessThereWasNoFix) {
  // Plays the part of the map's player, from whom the return asks the last location.
  struct Walker : Engine::Component, IPlayerLocation {
    Coordinate LastLocation() const override { return Place; }
    Coordinate Place;
  };
  const Coordinate harbour{54.3, 10.1};
  // The order matters: the first pass stores the harbour, and the second, with an empty coordinate
  // for no fix, must leave it stored.
  for (const Coordinate place : {harbour, Coordinate{}}) {
    const Ref<Walker> walker = Engine::Spawn<Walker>();
    walker->Place = place;
    MapActions::ReturnToArchipelago();
    // The reference becomes empty when the scene change destroys the walker, which ends the wait.
    EXPECT_TRUE(RunUntil([&] { return !walker; }));
    EXPECT_EQ(Players().GetPlayer().LastLocation(), harbour);
  }
}

TEST_F(Hud, ReturningFromADriveShowsItsRewardsBeforeTheHub) {
  const auto escort = TestQuests::Escort("bay");
  Services().OnQuestAccepted(escort);
  Quests().SetQuestTaskProgress("destination_bay");
  Services().AutomaticallyCompleteQuestsAndGiveRewards("bay");
  Engine::Action closeView;
  // Catches the callback in place of a rewards view. Calling it later stands for the player
  // closing that view, and until then no scene may load.
  Services().OnRewardsViewRequested.Subscribe(
      *this, [&](const auto&, const Engine::Action& onClosed) { closeView = onClosed; });

  MapActions::ReturnToArchipelago();
  ASSERT_TRUE(closeView);
  EXPECT_FALSE(SceneLoader::Instance().IsLoading());
  closeView();
  EXPECT_TRUE(Services().GetStoredRewards().empty());
  EXPECT_TRUE(RunUntil([&] { return scenes.ActiveIndex() == SceneIndex::Archipelago; }));
}

TEST_F(Hud, TheShipModelFollowsThePlayersShipUntilItIsGivenOne) {
  auto& ship = Engine::Spawn<ShipModel>();
  const auto& ships = CommonGameAssets::GetAllShips();
  const auto isShowing = [&](const ShipPreset& preset) {
    RunFrames();
    // A single child shows that the previous model is gone. The frames run first give the exchange
    // time to happen.
    return ship.GetObject().Children().size() == 1 &&
           preset.ShipPrefabReference.ends_with(ship.Model().Name());
  };
  Ships().BuyAndActivateShip(ships[1].ShipId);
  EXPECT_TRUE(isShowing(ships[1]));
  // From here the model is fixed to this ship, so selecting another one for the player changes
  // nothing.
  ship.Show(ships[2].ShipId);
  Ships().SelectShip(ships[0].ShipId);
  EXPECT_TRUE(isShowing(ships[2]));
}

}  // namespace

}  // namespace Brinehold

/*
 * Plays the saga map from the hub through a mission and back, and checks what a mission costs,
 * what it records and what it pays. SagaGame replaces both battle scenes with a bare
 * MissionController, so a test marks objectives itself and then ends the battle. Results return
 * through the map scene, where stars, locks, the quiz and rewards are checked. Energy, ammo and
 * gold are read from the services, while Driver supplies real taps and drags where a script line
 * is too coarse.
 */
#include "engine/scene/scenes.h"
#include "missions/launch/mission_controller.h"
#include "missions/launch/mission_popup.h"
#include "missions/launch/missions_launcher.h"
#include "state/data/activity_presets.h"
#include "state/data/quest_presets.h"
#include "support/played_game.h"
#include "support/test_quests.h"

namespace Brinehold {
namespace {

using namespace Engine;

// The game with empty battle scenes, whose results a test decides.
class SagaGame : public PlayedGame {
 protected:
  // The scenes are registered once the base set-up is done. The controller spawned here is the one
  // that Battle() finds.
  void SetUp() override {
    PlayedGame::SetUp();
    for (const int scene : {SceneIndex::MissionSeaBattle, SceneIndex::MissionLandBattle})
      World::Get<Scenes>().Register(scene, [] { Spawn<MissionController>(); });
  }

  // Dereferences whatever it finds, so it may only be called while a battle scene is running.
  static MissionController& Battle() { return *FindFirst<MissionController>(); }
  static int Energy() { return TestGame::MapSagas().GetCurrentEnergy(); }
  static int Ammo() { return TestGame::Ships().GetShip().GetAmmo().AmmoCount(); }
  Orientation Turned() { return Driver.Device().Screen.Turned; }

  // Objectives must be marked before the mission is completed, because the result is fixed at that
  // point. An empty list ends the battle with nothing achieved. The last step waits until the map
  // scene is back.
  void EndBattle(const std::vector<std::string>& achieved) {
    for (const std::string& objectiveId : achieved) Battle().CompleteObjective(objectiveId);
    Battle().OnMissionCompleted();
    Play("expect-scene 3");
  }

  // Leaves the region popup with its quiz open, so the caller can go straight on to an answer.
  void WinTheFirstRegion() {
    Play("grant levels 3\nlaunch level 1 4");
    EndBattle({MissionObjective::DestroyMainTarget});
    Play(R"(expect "Region Sweetwater")");
  }

  // Opens the briefing from the first pirate preset, with no need to meet the ship at sea. The
  // mission has a single objective, which starts as not achieved.
  void BriefOnPirates() {
    const PiratesActivityPreset& pirates = CommonGameAssets::GetPiratesActivityPreset(0);
    const std::string& goal = pirates.Objective.ObjectiveId;
    const auto mission =
        std::make_shared<PirateShipMission>(ObjectivesMap{{goal, false}}, goal, pirates, nullptr);
    Open<MissionPopup>([&](MissionPopup& popup) { popup.ShowPopup(mission, {pirates.Objective}); });
  }
};

TEST_F(SagaGame, ALevelIsPaidForOnceAndItsStarsAddUpOverAttempts) {
  Play(R"(grant levels 1
          grant crew hob_cutler
          tap @SagaIsland1
          tap @Level2/LevelButton)");
  DoubleTap("LaunchMissionButton");
  // Energy starts at 8, and the double tap may take only one of it.
  EXPECT_EQ(Energy(), 7);
  // The screen is still upright right after the launch and turns only with the battle scene.
  EXPECT_EQ(Turned(), Orientation::Portrait);
  Play("expect-scene 5");
  EXPECT_EQ(Turned(), Orientation::Landscape);

  // Lost, but with the chest.
  EndBattle({MissionObjective::FindHiddenChest, MissionObjective::DefeatBoss});
  EXPECT_EQ(Turned(), Orientation::Portrait);
  // The boss brings no star on this level, so only the chest counts: 1 of 2. The next level stays
  // locked because the enemies were not defeated.
  Play(R"(expect @Level2/StarsText "1/2"
          expect @StarsPanel "2"
          expect @Level3/LockUI
          tap @Level2/LevelButton
          expect @CompleteObjectiveIcon beside "Find the hidden chest"
          tap "Launch"
          expect-scene 5)");

  // Only the missing objective is achieved this time. The chest's star is kept from the first
  // attempt, which makes 2/2, and two launches have brought the energy from 8 to 6.
  EndBattle({MissionObjective::DefeatAllEnemies});
  Play(R"(expect @Level2/StarsText "2/2"
          expect @Level3/CaptainPin
          expect @EnergyPanel "6/8"
          expect-no @RegionPopup)");
}

TEST_F(SagaGame, AMissionEndsOnceAndLetsTimeRunAgain) {
  const MapSagaIslandPreset& island = CommonGameAssets::GetMapSagaIslandPreset(0);
  TestGame::MapSagas().OnMapSagaIslandSelected(0);
  int reports = 0;
  // The callback counts once when it is called and once more when the action it returns is run.
  // One proper ending therefore gives 2, and a repeated one would give more.
  const auto mission = std::make_shared<MapSagaMission>(
      MissionType::SeaBattle, ObjectivesMap{{"a", false}, {"b", false}}, "a",
      [&](IMission&) -> Action {
        ++reports;
        return [&] { ++reports; };
      },
      0, 0, island.Regions[0]);
  MissionsLauncher::LaunchMission(mission, {});
  Play("expect-scene 4");

  // Time is stopped as if the battle were paused; ending the mission has to set it going again.
  Time::SetScale(0);
  Battle().TestCompleteMissionSeaBattle();
  Driver.Wait(0.2);
  // The mission has already ended, so neither this call through the controller nor the next one
  // through the launcher may report it again.
  Battle().OnMissionCompleted();
  MissionsLauncher::OnMissionCompleted(mission);
  // The extra wait gives a late second report time to show up before the count is checked.
  Play("expect-scene 3\nwait 3");
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(mission->IsObjectiveAchieved("b"));
}

// Whatever comes after the decision, such as the game dying on the result window, the result stands as it
// was.
TEST_F(SagaGame, AResultIsRecordedAsSoonAsTheBattleIsDecided) {
  Play("grant levels 1\nlaunch level 1 2");
  Battle().CompleteObjective(MissionObjective::FindHiddenChest);
  // Only the decision is made here; the battle scene is still running when the stars are read.
  Battle().DecideMission();
  // Scripts count islands and levels from one and the service from zero, so "level 1 2" is read
  // back as (0, 1).
  EXPECT_EQ(TestGame::MapSagas().GetCurrentLevelStars(0, 1), 1);
  EXPECT_EQ(TestGame::MapSagas().GetCurrentIslandLevelResults(0, 1),
            std::vector<std::string>{MissionObjective::FindHiddenChest});

  // This comes after the decision, so it must not earn a second star, even though the battle is
  // then completed in the usual way.
  Battle().CompleteObjective(MissionObjective::DefeatAllEnemies);
  EndBattle({});
  EXPECT_EQ(TestGame::MapSagas().GetCurrentLevelStars(0, 1), 1);
}

TEST_F(SagaGame, PiratesCostAShotAndNoEnergy) {
  Play("grant ammo 0\ngrant energy 0");
  BriefOnPirates();
  Play(R"(tap "Launch"
          expect "You don't have enough Ammo"
          expect-no @MissionPopup
          tap "OK"
          grant ammo 3
          wait 1)");
  // The refusal closed the briefing, so it has to be opened again.
  BriefOnPirates();
  Play("tap \"Launch\"\nexpect-scene 4");
  // One of the three shots is spent. Energy was set to 0 at the start, and the launch went through
  // regardless.
  EXPECT_EQ(Ammo(), 2);
}

TEST_F(SagaGame, ARightAnswerPaysAndTheDiscoveryCountsAtOnce) {
  // The quest must be accepted before the region is won, because winning is what counts as the
  // discovery.
  const auto quest = TestQuests::Make(
      TestQuests::FirstTemplate<DiscoverQuestPreset>(), TaskOrder::Single,
      {{"discover", DiscoverQuestPreset::GetSpecialAreaId(SpecialArea::Plantation), 1}}, "Eli Marsh");
  TestGame::Services().OnQuestAccepted(quest);
  WinTheFirstRegion();
  // Checked while the quiz is still unanswered: the discovery does not depend on the answer.
  EXPECT_TRUE(quest->Tasks()[0].IsCompleted());

  const int64_t gold = TestGame::Gold();
  // The tap at 5 5 must not dismiss the quiz, since the answer is tapped right after it.
  Play(R"(wait 3
          tap 5 5
          tap @QuizAnswerButton1
          tap @SkipAllButton
          tap "Tap to continue")");
  EXPECT_GT(TestGame::Gold(), gold);
  EXPECT_EQ(Energy(), 8);
}

TEST_F(SagaGame, AWrongAnswerCostsEnergyOnce) {
  WinTheFirstRegion();
  // The second tap must not charge again: the energy goes from 8 to 7, not to 6.
  DoubleTap("QuizAnswerButton0");
  Play("wait 1.5\nexpect-no @RegionPopup\nexpect-no @RewardsView");
  EXPECT_EQ(Energy(), 7);
}

TEST_F(SagaGame, RuinsGiveTheirArtifactOnceAndPayOnlyForVictories) {
  // Run after both victories. Gold must grow each time, while the hold has one crown after the
  // first and still no second one after the next.
  const auto win = [&] {
    const int64_t gold = TestGame::Gold();
    EndBattle({MissionObjective::DefeatBoss});
    Play("tap @SkipAllButton\ntap \"Tap to continue\"\nexpect-no @RewardsView");
    EXPECT_GT(TestGame::Gold(), gold);
    EXPECT_TRUE(TestGame::Ships().GetShip().HasEnoughResourceInCargo("tide_crown", 1));
    EXPECT_FALSE(TestGame::Ships().GetShip().HasEnoughResourceInCargo("tide_crown", 2));
  };
  Play(R"(grant levels 12
          grant crew hob_cutler
          tap @SagaIsland1
          tap @RuinIcon
          tap "Launch"
          expect-scene 5)");
  win();

  Play("launch ruins 1");
  // A defeat between the two victories: it brings no rewards, and the mark of the earlier victory
  // stays.
  EndBattle({});
  Play("wait 1.5\nexpect @DefeatedMark\nexpect-no @RewardsView");

  Play("launch ruins 1");
  win();
}

TEST_F(SagaGame, EnergyThatFillsUpByItselfCanNoLongerBeBought) {
  Play("grant gold 1000\ngrant energy 7");
  MissionPopup::ShowExtraEnergyPopup();
  // Moving the clock by 900 brings the one missing energy, and the offer to buy more must then
  // close by itself.
  Play("expect @BuyExtraEnergyButton\nclock 900\nexpect-no @ExtraEnergyPopup");
  EXPECT_EQ(Energy(), 8);
}

TEST_F(SagaGame, OnlyATapOnAnOpenIslandLeavesTheHub) {
  Drive::Hand hand{Driver};
  hand.Tap(hand.Aim(Drive::Target::Named("SagaIsland2")));
  const Vec2 island = hand.Aim(Drive::Target::Named("SagaIsland1"));
  // A drag of 12 that begins on the open island must not count as a tap. The tap before it was on
  // an island that is still closed, so the hub must remain.
  hand.Drag(island, island + Vec2{12, 0});
  Driver.Wait(2);
  EXPECT_EQ(World::Get<Scenes>().ActiveIndex(), SceneIndex::Archipelago);
  Play("tap @SagaIsland1\nexpect-scene 3");
}

TEST_F(SagaGame, TheMapCanBeDraggedByALevelsButton) {
  Play("tap @SagaIsland1");
  Drive::Hand hand{Driver};
  const Drive::Target button = Drive::Target::Named("LevelButton");
  const Vec2 before = hand.Aim(button);
  hand.Drag(before, before - Vec2{0, 100});
  Play("wait 1\nexpect-no @MissionPopup");
  // The button has to follow the finger for more than 80 of the 100 dragged: from a height of 400
  // it must end below 320.
  EXPECT_LT(hand.Aim(button).y, before.y - 80);
}

TEST_F(SagaGame, PassengersGoAshoreAtASpecialAreaAndAtHome) {
  Play("grant levels 4\nwait 1");
  TestGame::Services().OnQuestAccepted(TestQuests::Escort("sweetwater", "Ada Reed"));
  TestGame::Services().OnQuestAccepted(TestQuests::Escort("archipelago", "Ben Cole"));
  // Ada gets off at the special area and Ben only once the hub is reached again, each at the
  // destination named in their quest.
  Play(R"(tap @SagaIsland1
          tap @Area1
          expect "Ada Reed"
          tap @CollectRewardsButton
          tap @SkipAllButton
          tap "Tap to continue"
          tap @SpecialAreaStoragePopup/CloseButton
          tap @BackButton
          expect "Ben Cole")");
}

}  // namespace
}  // namespace Brinehold

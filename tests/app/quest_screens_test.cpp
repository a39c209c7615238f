/*
 * Checks the quest offers, the journal, the cabin list and the distance indicator, first on a
 * simple map and then on a real voyage. QuestScreens replaces the world with FlatMap, whose
 * positions are easy to work out by hand, and adds the journal button and the indicator on a
 * canvas of their own. Quests enter through Accept or the services, popups are opened directly or
 * through the journal, and gold and quest counts are mostly read after a restart. QuestsAtSea uses
 * the actual exploration scene, so there passengers travel to their destination and pay on
 * arrival.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "screens/quests/completed_passengers_quests_popup.h"
#include "screens/quests/quest_log_button.h"
#include "screens/quests/quest_map.h"
#include "screens/quests/quests_popup.h"
#include "screens/quests/ships_cabin_popup.h"
#include "screens/quests/task_distance_indicator.h"
#include "shell/popups/sorting_order.h"
#include "state/util/constants.h"
#include "support/played_game.h"
#include "support/seasoned_player.h"
#include "support/test_quests.h"

namespace Brinehold {
namespace {

using Engine::Vec3;

// A map on which a degree is a hundred metres, and whose own object is the ship.
class FlatMap final : public Engine::Component, public IQuestMap {
 public:
  Engine::Object& PlayerShip() override { return GetObject(); }
  // Offers are measured from here and not from the ship, which adds 100 to the way to "near".
  Vec3 BeforeDockPosition() override { return {0, 0, -100}; }
  // Only "near" has a place. The odd 250.9 shows how distances are cut: from the dock it is 350.9,
  // and the screen must say 350.
  std::optional<Vec3> FindPlacedIsland(const std::string& locationId) override {
    return locationId == "near" ? std::optional{Vec3{0, 0, 250.9f}} : std::nullopt;
  }
  // Longitude runs along x and latitude along z, so the anchor at latitude 0 and longitude 20
  // lands at x = 2000.
  Vec3 ToScenePosition(Coordinate place) override {
    return Vec3{place.longitude, 0, place.latitude} * 100.0f;
  }
};

class QuestScreens : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // The tags in the name are there on purpose: the offer must print them as plain text and not
    // treat them as formatting.
    TestGame::Explorations().RegisterNewIsland(MakeIsland("near", "Gull <b>Rock</b>"));
    // This island is known by name, but FindPlacedIsland gives no position for it, so it can be
    // shown in the journal and not tracked.
    TestGame::Explorations().RegisterNewIsland(MakeIsland("lost", "Lost Key"));
    TestGame::Explorations().DropAnchor(std::make_shared<AnchorLocation>("home", "Home", Coordinate(0, 20)));

    Map = Engine::Spawn<FlatMap>();
    Kit ui;
    ui.ScreenCanvas(SortingOrder::Hud + 1, [&] {
      ui.View<QuestLogButton>().Anchor(Ui::Anchor::Center);
      Indicator = ui.View<TaskDistanceIndicator>().Anchor(Ui::Anchor::Left);
    });
    // Gives the new views a frame before a test looks for them.
    Driver.Frame();
  }

  // Hands the quest back so that a call can stand inside a list or a condition.
  static std::shared_ptr<Quest> Accept(std::shared_ptr<Quest> quest) {
    TestGame::Services().OnQuestAccepted(quest);
    return quest;
  }

  static size_t Logged(QuestFilter filter) { return TestGame::Quests().GetCurrentQuests(filter).size(); }

  Ref<FlatMap> Map;
  Ref<TaskDistanceIndicator> Indicator;
};

TEST_F(QuestScreens, OffersAreAcceptedUnlessRefusedAndRefreshedForAnAdvert) {
  TestGame::Monetizations().RemoveAds();
  const QuestList offer = {TestQuests::Escort("near", "Ada"), TestQuests::Escort("lost", "Ben")};
  // Only the first offer is let through. For the other the comparison fails, Accept is never
  // reached, and the offer must stay without a mark.
  const auto accept = [&](const std::shared_ptr<Quest>& quest) { return quest == offer[0] && Accept(quest); };
  // Ada's offer is kept and Ben's replaced by Cora's, so the refreshed list must still show Ada as
  // accepted.
  const auto refresh = [&] { return QuestList{offer[0], TestQuests::Escort("home", "Cora")}; };
  // With no avatars loaded, everyone gets the default picture.
  Open<QuestsPopup>([&](QuestsPopup& popup) { popup.Show(offer, accept, refresh, {}); });

  // Ada's way is 100 + 250.9, shown as 350. Cora's runs from z = -100 to x = 2000, which is the
  // root of 2000² + 100², about 2002.5, shown as 2002.
  Play(R"(expect "Escort to: Gull <b>Rock</b>"
          expect @DistanceText "350 m"
          tap @AcceptButton beside "Ben"
          expect-no @AcceptedMark
          tap @AcceptButton beside "Ada"
          tap @RefreshButton
          expect "2002 m"
          expect @AcceptedMark
          expect-no "Ben")");
  Restart();
  EXPECT_EQ(Logged(QuestFilter::InProgress), 1);
}

// The most gold that any template can pay, at the highest tier.
uint32_t LargestQuestGold() {
  const QuestsPreset& templates = CommonGameAssets::GetQuestsPreset();
  // Gathers plain pointers to both kinds of template, which are stored differently, so one loop
  // can go over them. The presets own the objects.
  std::vector<const BaseQuestPreset*> all;
  for (const auto& preset : templates.QuestsPresets) all.push_back(preset.get());
  for (const auto& preset : templates.DeliverGoodsQuestsData) all.push_back(&preset);
  uint32_t largest = 0;
  for (const BaseQuestPreset* preset : all) {
    const float bonus = preset->CalculateRewardsBonus(static_cast<int>(Rarity::Mythical));
    for (const RewardInfo& recipe : preset->Rewards) {
      if (recipe.RewardType != RewardType::Gold) continue;
      // Rounds up, so a maximum of 75 with a bonus of 1.5 counts as 113 and not 112.
      const float most = std::ceil(static_cast<float>(recipe.MaxRewardAmount) * bonus);
      largest = std::max(largest, static_cast<uint32_t>(most));
    }
  }
  return largest;
}

TEST_F(QuestScreens, TheLargestSumThatAQuestPaysIsShownWhole) {
  const Reward gold{RewardType::Gold, LargestQuestGold()};
  const std::shared_ptr<Quest> quest = TestQuests::Delivery();
  // An ordinary delivery is rebuilt with the same giver and tasks and with the largest sum as its
  // only reward.
  const QuestList offer = {std::make_shared<Quest>(quest->QuestId(), quest->CurrentQuestPreset(),
                                                   TaskOrder::Parallel, quest->GetQuestGiver(),
                                                   quest->Tasks(), std::vector<Reward>{gold})};
  Open<QuestsPopup>([&](QuestsPopup& popup) { popup.Show(offer, {}, {}, {}); });

  bool isShown = false;
  for (const auto& label : Engine::FindAll<Ui::Label>()) {
    if (label->VisibleText() != gold.GetAmountDescription()) continue;
    isShown = true;
    // Lays the text out again within the label's own size and asks whether any of it had to be cut
    // off.
    EXPECT_FALSE(label->ArrangedIn(label->GetRect().Size()).IsCut) << label->VisibleText();
  }
  // Catches the case in which no label carries the sum and the loop has checked nothing.
  EXPECT_TRUE(isShown) << gold.GetAmountDescription();
}

TEST_F(QuestScreens, OnlyDestinationsWithAKnownPlaceCanBeTracked) {
  // An island with no position, the bay and the hub all have to come back empty on this map.
  for (const char* unknown : {"lost", "bay", "archipelago"}) EXPECT_FALSE(Map->LocateDestination(unknown));
  Accept(TestQuests::Escort("lost"));
  Play(R"(tap @QuestLogButton
          expect "Lost Key"
          expect-no @TargetButton
          expect-no @DistanceText)");
}

TEST_F(QuestScreens, TheIndicatorFollowsShipAndCameraUntilTheDestinationIsReached) {
  Accept(TestQuests::Escort("home"));
  Play(R"(tap @QuestLogButton
          tap @TargetButton
          expect-no @QuestLogPopup
          expect @TaskDistanceIndicator "2000 m")");

  // The anchor lies due east.
  Engine::Camera::Main()->SetActive(false);
  Engine::Object& camera = Engine::Spawn<Engine::Camera>().GetObject();
  const Ref<Engine::Object> arrow = Indicator->GetObject().Find("Indicator");
  // The camera looks north, then east, then south. The anchor in the east must therefore appear to
  // the right, then straight up, then to the left.
  for (const auto& [yaw, pointing] :
       {std::pair{0.0f, Vec3{1, 0, 0}}, {90.0f, {0, 1, 0}}, {180.0f, {-1, 0, 0}}}) {
    camera.SetRotation(Engine::Euler(30, yaw, 0));
    // The arrow gets a second to turn before its direction is measured.
    Driver.Wait(1);
    // Turning the upward vector by the arrow's own rotation gives the direction in which it points
    // on the screen.
    EXPECT_LT(glm::distance(arrow->LocalRotation() * Vec3(0, 1, 0), pointing), 0.01f) << yaw;
  }

  // The limit lies between these two places: 2000 - 1970 = 30 is still too far, while 29 counts as
  // being there.
  Map->PlayerShip().SetPosition({1970, 0, 0});
  Play("expect @TaskDistanceIndicator \"30 m\"\nexpect-no @OnTargetImage");
  Map->PlayerShip().SetPosition({1971, 0, 0});
  Play("expect @OnTargetImage");

  Indicator->Pause();
  Play("expect-no @OnTargetImage");
  Indicator->Continue();
  // Reaching an island that is not the tracked one changes nothing.
  Indicator->Reached("near");
  Play("expect @OnTargetImage");
  Indicator->Reached("home");
  // Once the destination is reached, Continue must not bring the indicator back, as it did after
  // Pause.
  Indicator->Continue();
  Play("expect-no @OnTargetImage");
}

TEST_F(QuestScreens, TwoDeliveriesCannotBePaidWithTheSameGoods) {
  const int64_t gold = TestGame::Gold();
  TestGame::AddGoods("rope", 5);
  TestGame::AddGoods("iron", 3);
  TestGame::Quests().OnDeliverGoodsQuestAccepted(TestQuests::Delivery());
  TestGame::Quests().OnDeliverGoodsQuestAccepted(TestQuests::Delivery());
  // The same 5 rope and 3 iron count towards both deliveries as long as neither has been paid.
  ASSERT_EQ(Logged(QuestFilter::Completed), 2);

  Play(R"(expect "updated!"
          expect @QuestLogButton/NotificationIcon
          tap @QuestLogButton
          tap @CompletedTabButton)");
  // The first tap uses up the goods, so the second must not collect for the other delivery, which
  // falls back to being in progress.
  DoubleTap("CollectRewardsButton");
  Play("expect-no @QuestLogButton/NotificationIcon\nwait 1");
  Restart();
  // One reward of 100 has been paid, not two.
  EXPECT_EQ(TestGame::Gold(), gold + 100);
  EXPECT_EQ(Logged(QuestFilter::InProgress), 1);
}

TEST_F(QuestScreens, ArrivedPassengersPayOnlyWhileTheyAreInTheJournal) {
  const int64_t gold = TestGame::Gold();
  const QuestList arrived = {Accept(TestQuests::Escort("near")), Accept(TestQuests::Escort("near"))};
  // Brings both passengers to their destination at once, so both quests can be collected.
  TestGame::Quests().SetQuestTaskProgress("destination_near");
  int closings = 0;
  Open<CompletedPassengersQuestsPopup>([&](auto& popup) { popup.Show(arrived, {}, [&] { ++closings; }); });
  // Takes the first passenger out of the journal while the popup still lists both. Only the other
  // may pay, which is why the gold grows by 100 and not by 200.
  TestGame::Services().CompleteRemovedPassengerQuest(arrived[0]->GetQuestGiver().Id);

  DoubleTap("CollectRewardsButton");
  Play("wait 1");
  // The double tap must not report the closing twice.
  EXPECT_EQ(closings, 1);
  Restart();
  EXPECT_EQ(TestGame::Gold(), gold + 100);
  EXPECT_EQ(TestGame::Ships().GetShip().GetPassengersCount(), 0);
}

TEST_F(QuestScreens, OnlyAQuestGiverCanBePutAshore) {
  Accept(TestQuests::Rescue("tom_reed"));
  // Sam comes aboard without a quest, so he counts as a passenger but gets no button to put him
  // ashore.
  TestGame::Ships().AddPassenger({"Sam Drift", "bay", CommonGameAssets::GetRandomAvatarId(), Rarity::Common});
  Open<ShipsCabinPopup>([](ShipsCabinPopup& popup) { popup.Show(TestGame::Ships().GetShip(), {}); });

  // Cancelling must leave both passengers aboard. After the confirmation only Sam remains, and
  // with him no remove button.
  Play(R"(expect "No known destination"
          tap @RemoveButton
          tap @CancelButton
          expect @PassengersCapacityText "2"
          tap @RemoveButton
          tap @OkButton
          expect @PassengersCapacityText "1"
          expect "Escort to: Bay"
          expect-no @RemoveButton)");
  Restart();
  // Putting the giver ashore also ends their quest.
  EXPECT_EQ(Logged(QuestFilter::InProgress), 0);
}

using QuestsAtSea = PlayedGame;

TEST_F(QuestsAtSea, APassengerIsTrackedToTheirIslandAndPaysThere) {
  Play(R"(grant tutorial
          tap "Explore"
          tap @WalkingModeButton
          tap @Island
          tap @IslandPopup/CloseButton)");
  const auto& island = TestGame::Explorations().GetExploration().IslandLocations().at(0);
  // The destination is whichever island the voyage has just found, so the test does not depend on
  // a fixed name.
  TestGame::Services().OnQuestAccepted(TestQuests::Escort(island->LocationId()));
  // Read after the quest is accepted, so the difference at the end is the fare alone.
  const int64_t gold = TestGame::Gold();

  Play(R"(tap @QuestLogButton
          tap @TargetButton
          expect @TaskDistanceIndicator/Indicator
          wait 1
          tap @Island
          tap @CollectRewardsButton
          tap @SkipAllButton
          tap "Tap to continue"
          expect @IslandPopup
          expect-no @TaskDistanceIndicator/Indicator)");
  EXPECT_EQ(TestGame::Gold(), gold + 100);
}

// The road of one event, from the sea: a survivor hauled aboard asks to be taken somewhere, pays there, and
// what they paid is kept.
TEST_F(QuestsAtSea, ARescuedSurvivorIsCarriedWhereTheyAskAndPaysThere) {
  Play(R"(grant tutorial
          tap "Explore"
          tap @WalkingModeButton
          tap @Island
          tap @IslandPopup/CloseButton
          spawn survivor
          tap @Survivor
          mini-game win
          tap @SkipAllButton
          tap "Tap to continue")");
  const std::vector<Passenger>& aboard = TestGame::Ships().GetShip().Passengers();
  ASSERT_EQ(aboard.size(), 1u);
  ASSERT_TRUE(aboard.front().DestinationId);
  // Copied, because the passenger leaves the list on paying and the name is still needed for the
  // failure message.
  const std::string destination = *aboard.front().DestinationId;
  const int64_t gold = TestGame::Gold();

  // The survivor may ask for the hub, the bay or the island already visited, and each is reached
  // by another road. All three end at the same button for collecting the reward.
  if (destination == Constants::ArchipelagoId) {
    Play("tap @MenuStateButton\ntap @ArchipelagoButton\nexpect-scene 1");
  } else if (destination == Constants::BayId) {
    Play("clock 900\nwait 11\ntap @DockButton");
  } else {
    Play("tap @Island");
  }
  Play(R"(tap @CollectRewardsButton
          tap @SkipAllButton
          tap "Tap to continue"
          wait 4)");
  EXPECT_TRUE(TestGame::Ships().GetShip().Passengers().empty()) << destination;
  EXPECT_GT(TestGame::Gold(), gold);

  // Taken after the reward has been counted, to compare with the gold found after the restart.
  const int64_t paid = TestGame::Gold();
  Restart();
  EXPECT_EQ(TestGame::Gold(), paid);
  EXPECT_TRUE(TestGame::Ships().GetShip().Passengers().empty());
}

}  // namespace
}  // namespace Brinehold

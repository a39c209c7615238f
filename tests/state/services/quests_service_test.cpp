/*
 * Takes quests through their whole life: accepted, advanced by progress reports, completed, paid
 * and removed, with the passengers and cargo that belong to them. A report is a text such as
 * "destination_bay", and the journal decides which open tasks it fits. Because quests and
 * passengers are saved separately, several tests edit or delete the quest file between two runs
 * and check that the loaded game brings both back into agreement. The last test sends randomly
 * generated quests down the same path.
 */
#include <gmock/gmock.h>

#include <set>

#include "state/model/quests_factory.h"
#include "state/save/quest_journal_dto.h"
#include "support/seasoned_player.h"
#include "support/test_quests.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QuestLog : public testing::Test, public TestGame {
 protected:
  // Hands the quest back so that calls can be nested or the result kept for later checks.
  static std::shared_ptr<Quest> Accept(std::shared_ptr<Quest> quest) {
    Services().OnQuestAccepted(quest);
    return quest;
  }

  static std::shared_ptr<Quest> AcceptDelivery() {
    auto quest = TestQuests::Delivery();
    // Deliveries enter the journal by their own call and are kept in a list apart from the other
    // quests.
    Quests().OnDeliverGoodsQuestAccepted(quest);
    return quest;
  }

  static std::vector<std::string> NamesAboard() {
    std::vector<std::string> names;
    for (const Passenger& passenger : Ships().GetShip().Passengers())
      names.push_back(passenger.PassengerName);
    return names;
  }

  // Each survivor is the wanted one only half the time.
  static bool FindWantedSurvivor() {
    // With a wanted survivor still to be found, 40 misses in a row have a chance of 1 in 2^40,
    // about one in a million million. A false result can therefore be read as nobody being wanted.
    for (int survivor = 0; survivor < 40; ++survivor) {
      if (Services().TryRescueQuestSurvivor()) return true;
    }
    return false;
  }
};

TEST_F(QuestLog, TasksAreDoneInOrderAndOnlyATakenReportIsSaved) {
  const auto quest = Accept(TestQuests::Battle());
  int updates = 0;
  QuestJournal::OnQuestLogUpdated.Subscribe(*this, [&] { ++updates; });
  // Accepting the quest leaves something to save. Once that is written, the dirty flag shows only
  // what the reports below change.
  WaitForSave();

  // Comes too early: the battle is the first task, so the arrival is ignored and leaves nothing to
  // save.
  Quests().SetQuestTaskProgress("destination_bay");
  EXPECT_FALSE(Quests().IsDirty());

  Quests().SetQuestTaskProgress("battle_pirates");
  EXPECT_EQ(quest->Tasks()[1].Status(), TaskStatus::Active);
  EXPECT_EQ(updates, 2);
  EXPECT_TRUE(Quests().IsDirty());
  // An unfinished quest pays nothing, even when asked directly.
  EXPECT_THAT(quest->CompleteAndGiveRewards(), IsEmpty());

  // Reports are matched without regard to case.
  Quests().SetQuestTaskProgress("Destination_Bay");
  EXPECT_TRUE(quest->IsCompleted());
}

TEST_F(QuestLog, AQuestBoardsOnceAndPaysOnceEvenAfterARelaunch) {
  // The inner call accepts the quest and the outer one accepts it again, which must not bring its
  // passenger aboard twice.
  const std::string id = Accept(Accept(TestQuests::Escort("bay")))->QuestId();
  EXPECT_THAT(NamesAboard(), ElementsAre("Ada Reed"));
  Relaunch();

  // Looked up by id because the relaunched game has its own quest objects, loaded from the save.
  const auto quest = Quests().GetQuest(id);
  Quests().SetQuestTaskProgress("destination_bay");
  EXPECT_EQ(quest->CompleteAndGiveRewards().size(), 2u);
  // The test still holds the finished quest, so it must remember by itself that it was paid,
  // although the journal has dropped it.
  EXPECT_THAT(quest->CompleteAndGiveRewards(), IsEmpty());
  EXPECT_THAT(NamesAboard(), IsEmpty());
  EXPECT_FALSE(Quests().GetQuest(id));
}

TEST_F(QuestLog, AnArrivalCompletesEveryQuestThatEndsThereUnlessItIsCoolingDown) {
  const auto first = Accept(TestQuests::Escort("bay"));
  const auto waiting = Accept(TestQuests::Escort("bay"));
  Accept(TestQuests::Escort("archipelago"));
  Accept(TestQuests::Battle());
  QuestTask& task = *waiting->GetFinalDestinationTask("destination_bay");
  task.SetCooldownDate(DateTime::Now().AddMinutes(10));
  // A running cooldown is not extended. If this later date had replaced the first, the quest could
  // not complete after the 11 minutes below.
  task.SetCooldownDate(DateTime::Now().AddMinutes(99));

  Quests().SetQuestTaskProgress("destination_archipelago");
  Quests().SetQuestTaskProgress("destination_bay");
  EXPECT_THAT(Services().GetCompletedPassengersQuest("bay"), ElementsAre(first));

  Clock.Wall += std::chrono::minutes(11);
  // The first arrival was not stored for the cooling quest, so the place has to be reported again
  // once the 10 minutes are over.
  Quests().SetQuestTaskProgress("destination_bay");
  EXPECT_THAT(Services().GetCompletedPassengersQuest("bay"), ElementsAre(first, waiting));
}

TEST_F(QuestLog, ADeliveryFollowsTheCargoAndTakesExactlyItsOrder) {
  const auto escort = Accept(TestQuests::Escort("bay"));
  Quests().SetQuestTaskProgress("destination_bay");
  AddGoods("rope", 7);
  AddGoods("iron", 3);
  // The goods are aboard already, so the delivery counts as completed from the moment it is
  // accepted. Completed deliveries are listed ahead of other quests, although the escort finished
  // earlier.
  const auto delivery = AcceptDelivery();
  EXPECT_THAT(Quests().GetCurrentQuests(QuestFilter::Completed), ElementsAre(delivery, escort));

  Ships().RemoveCargoItems("iron", 1);
  // A report can also undo progress: with 2 iron left of the 3 ordered, the task opens again.
  Quests().SetQuestTaskProgress("iron");
  EXPECT_THAT(Quests().GetCurrentQuests(QuestFilter::InProgress), ElementsAre(delivery));

  AddGoods("iron", 1);
  EXPECT_EQ(delivery->CompleteAndGiveRewards().size(), 2u);
  // The order is 5 rope and 3 iron, so 7 - 5 leaves 2 and 3 - 3 leaves none.
  EXPECT_EQ(Ships().GetCargoItemQuantity("rope"), 2);
  EXPECT_EQ(Ships().GetCargoItemQuantity("iron"), 0);
  EXPECT_THAT(Quests().GetQuestJournal().DeliverGoodsQuests(), IsEmpty());
}

TEST_F(QuestLog, AKillDoesNotLeaveADeliveryCompletedWithoutItsGoods) {
  AddGoods("rope", 5);
  AddGoods("iron", 3);
  AcceptDelivery();
  WaitForSave();
  // The goods go without a progress report, so the saved quest may still say completed. Loading
  // has to compare it with the cargo.
  Ships().RemoveCargoItems("rope", 5);
  WaitForSave();
  KillAndRelaunch();
  EXPECT_EQ(Quests().GetCurrentQuests(QuestFilter::InProgress).size(), 1u);
}

TEST_F(QuestLog, ASurvivorIsRescuedOnceAndLeavesWithTheGiverNotInPlaceOfANamesake) {
  EXPECT_FALSE(FindWantedSurvivor());
  const auto namesake = Accept(TestQuests::Escort("nowhere", "Anne Bonny"));
  const auto rescue = Accept(TestQuests::Rescue("anne_bonny"));
  // The giver boards without a destination, which is set only when the survivor has been found.
  EXPECT_FALSE(Ships().GetShip().Passengers()[1].DestinationId);

  ASSERT_TRUE(FindWantedSurvivor());
  EXPECT_FALSE(FindWantedSurvivor());
  // Two passengers now share a name, the first of them from the escort quest. Removal must go by
  // id, or the wrong one could leave.
  EXPECT_THAT(NamesAboard(), ElementsAre("Anne Bonny", "Cora Lund", "Anne Bonny"));
  const std::string destination = rescue->TryGetFinalDestinationId().value();
  EXPECT_EQ(Ships().GetShip().Passengers()[1].DestinationId, destination);
  EXPECT_EQ(Ships().GetShip().Passengers()[2].DestinationId, destination);

  Quests().SetQuestTaskProgress("destination_" + destination);
  rescue->CompleteAndGiveRewards();
  EXPECT_THAT(NamesAboard(), ElementsAre("Anne Bonny"));
  EXPECT_TRUE(Ships().GetShip().FindPassenger(namesake->GetQuestGiver().Id));
}

TEST_F(QuestLog, GivingUpAnOpenRescueLeavesAnotherQuestsSurvivorAboard) {
  const QuestList rescues = {Accept(TestQuests::Rescue("anne_bonny")),
                             Accept(TestQuests::Rescue("anne_bonny"))};
  ASSERT_TRUE(FindWantedSurvivor());
  // Either quest may have been given the survivor, so the test asks for the one still open.
  const auto open = Quests().TryGetRescueQuest();
  ASSERT_TRUE(open);

  Services().CompleteRemovedPassengerQuest(open->GetQuestGiver().Id);
  // One giver leaves. The survivor stays, since the other quest, which wants the same person, has
  // already rescued them.
  EXPECT_THAT(NamesAboard(), ElementsAre("Cora Lund", "Anne Bonny"));
  EXPECT_EQ(Quests().GetQuestJournal().Quests().size(), 1u);
}

TEST_F(QuestLog, AQuestThatTheCatalogueCannotDescribeIsDroppedAloneWithItsPassenger) {
  Accept(TestQuests::Escort("bay", "Lost Template"));
  Accept(TestQuests::Battle());
  Accept(TestQuests::Escort("bay", "Still Here"));
  AcceptDelivery();
  Relaunch([&] {
    // Indices follow the order of acceptance. An unknown preset, a missing task and an unknown
    // delivery item each cost the whole quest, three in all, while an unknown reward costs only
    // that reward. "lost_goods" is therefore logged twice, for the reward and for the delivery.
    QuestJournalDTO record = *FromJson<QuestJournalDTO>(ReadSave("Quests"));
    record.quests[0].questPresetId = "lost_template";
    record.quests[1].tasks.pop_back();
    record.quests[2].rewards[1].itemPresetId = "lost_goods";
    record.deliverGoodsQuests[0].tasks[1].targetId = "lost_goods";
    WriteSave("Quests", ToJson(record));
  });

  const QuestList left = Quests().GetCurrentQuests(QuestFilter::InProgress);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->Rewards().size(), 1u);
  EXPECT_THAT(NamesAboard(), ElementsAre("Still Here"));
  EXPECT_EQ(Logged.Take("no longer fits"), 3);
  EXPECT_EQ(Logged.Take("lost_goods"), 2);
}

TEST_F(QuestLog, WhoeverHasNoQuestInTheSavedLogGoesAshore) {
  Accept(TestQuests::Escort("bay", "Kept Giver"));
  Accept(TestQuests::Rescue("anne_bonny"));
  ASSERT_TRUE(FindWantedSurvivor());
  Accept(TestQuests::Escort("bay", "Lost Giver"));
  Accept(TestQuests::Rescue("tom_reed"));
  // Aboard, but not yet rescued as far as the log knows.
  Ships().AddPassenger({"Tom Reed", "bay", CommonGameAssets::GetRandomAvatarId(), Rarity::Common});
  Relaunch([&] {
    QuestJournalDTO record = *FromJson<QuestJournalDTO>(ReadSave("Quests"));
    // Index 2 is the escort of "Lost Giver". Tom Reed must leave as well: his rescue is in the
    // log, but not as done.
    record.quests.erase(record.quests.begin() + 2);
    WriteSave("Quests", ToJson(record));
  });

  EXPECT_EQ(Quests().GetQuestJournal().Quests().size(), 3u);
  EXPECT_THAT(NamesAboard(), ElementsAre("Kept Giver", "Cora Lund", "Anne Bonny", "Cora Lund"));
  EXPECT_EQ(Logged.Take("went ashore"), 2);
  // The corrected passenger list has to reach the disk, so that the next launch finds nobody left
  // to put ashore.
  WaitForSave();
  KillAndRelaunch();
  EXPECT_THAT(NamesAboard(), ElementsAre("Kept Giver", "Cora Lund", "Anne Bonny", "Cora Lund"));
  EXPECT_EQ(Logged.Take("went ashore"), 0);

  // Without the file the journal starts empty, and the four passengers still aboard have no quest
  // to stay for.
  Relaunch([&] { Files.Remove("Save/Quests.json"); });
  EXPECT_THAT(Quests().GetQuestJournal().Quests(), IsEmpty());
  EXPECT_THAT(NamesAboard(), IsEmpty());
  EXPECT_EQ(Logged.Take("went ashore"), 4);
}

TEST_F(QuestLog, EveryGeneratedQuestCanBeFinishedAtAPlaceThatThePlayerKnows) {
  EXPECT_THAT(QuestsFactory::GetPossibleDestinations(), ElementsAre("bay", "archipelago"));
  Explorations().RegisterNewIsland(MakeIsland("17", "Gull Rock"));
  Explorations().DropAnchor(std::make_shared<AnchorLocation>("home", "Home", Coordinate()));
  EXPECT_THAT(QuestsFactory::GetPossibleDestinations(), ElementsAre("bay", "archipelago", "home", "17"));

  std::set<std::string> kinds;
  std::set<std::string> placeNames;
  // Kinds and places are drawn at random, so many draws are needed before the final checks can
  // expect all four of each.
  for (int draw = 0; draw < 150; ++draw) {
    const auto quest = Accept(QuestsFactory::GenerateQuest(10, "home", {"village"}));
    kinds.insert(quest->CurrentQuestPreset().GetQuestType());
    EXPECT_NE(quest->Tasks()[0].TargetId(), "village");
    // Comes before the reports because a rescue gets its destination only from finding the
    // survivor. For other kinds of quest it finds nobody and changes nothing.
    FindWantedSurvivor();
    for (const QuestTask& task : quest->Tasks()) Quests().SetQuestTaskProgress(task.TaskId());
    placeNames.insert(
        GameServicesManager::GetDestinationNameFromId(quest->TryGetFinalDestinationId().value()));
    ASSERT_FALSE(quest->CompleteAndGiveRewards().empty());
    // Stops at the first quest that leaves someone aboard, before later draws can blur which one
    // it was.
    ASSERT_THAT(NamesAboard(), IsEmpty());
  }
  EXPECT_EQ(kinds.size(), 4u);
  EXPECT_THAT(placeNames, ElementsAre("Archipelago", "Bay", "Gull Rock", "Home"));
}

}  // namespace
}  // namespace Brinehold

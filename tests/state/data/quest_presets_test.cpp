/*
 * Checks the texts of quests, the orders made for deliveries and the random choice of a quest.
 * Template fetches a preset from the catalogue, the preset makes the tasks, and Accepted joins the
 * two into an activated quest whose descriptions are read before and after progress. The delivery
 * tests fill in a preset of their own. A running game surrounds each test, which lets a
 * description count the goods in the hold.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "state/data/common_game_assets.h"
#include "state/data/quests_preset.h"
#include "state/model/quest.h"
#include "support/test_game.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;

constexpr int ManyDraws = 300;

// The id must exist, because the result of the lookup is dereferenced. The cast to a reference
// throws std::bad_cast when the preset is of another kind, so a wrong pairing of type and id stops
// the test at once.
template <class Kind>
const Kind& Template(const char* id) {
  return dynamic_cast<const Kind&>(*CommonGameAssets::GetQuestsPreset().GetQuestPreset(id));
}

// Giver and rewards are left empty, so the descriptions in these tests depend on the preset and
// the tasks alone.
std::shared_ptr<Quest> Accepted(const BaseQuestPreset& preset, std::vector<QuestTask> tasks) {
  auto quest = std::make_shared<Quest>("id", preset, TaskOrder::Single, QuestGiver{}, std::move(tasks),
                                       std::vector<Reward>{});
  quest->Activate();
  return quest;
}

class QuestTemplates : public testing::Test {
  // Private, so the tests cannot name it: it is here for its lifetime, which spans each test.
  // Goods are added through the static TestGame::AddGoods.
  TestGame _game;
};

TEST_F(QuestTemplates, TextsMoveOnWhenTheFirstTaskIsDone) {
  const auto& escort = Template<EscortQuestPreset>("ESCORT_WEDDING");
  const auto& homeward = Template<EscortQuestPreset>("escort_homeward");
  const auto& rescue = Template<RescueQuestPreset>("rescue_heir");
  const auto& battle = Template<BattleQuestPreset>("battle_bounty");
  const auto& discover = Template<DiscoverQuestPreset>("discover_hidden_village");
  const auto rescueQuest = Accepted(rescue, rescue.CreateRescueQuestTasks("ida_oakum"));
  // The rescue tasks are made from the person alone. The place to go to afterwards is set here,
  // and the second text of that quest names it.
  rescueQuest->TrySetFinalDestination("archipelago");

  // The escort rows expect one text both times, as the destination is all they mention. The
  // homeward escort is asked for "bay" but leads to the archipelago, so that preset goes by its
  // own destination.
  const struct {
    std::shared_ptr<Quest> quest;
    const char* firstTask;
    const char* before;
    const char* after;
  } cases[] = {
      {Accepted(escort, escort.CreateEscortQuestTasks("bay")), "destination_bay", "Escort to: Bay",
       "Escort to: Bay"},
      {Accepted(homeward, homeward.CreateEscortQuestTasks("bay")), "destination_archipelago",
       "Escort to: Archipelago", "Escort to: Archipelago"},
      {rescueQuest, "rescue_ida_oakum", "Rescue Ida Oakum", "Go to the Archipelago"},
      {Accepted(battle, battle.CreateBattleQuestTasks("bay")), "battle_pirates",
       "Take part in any battle and go to the Bay", "Go to the Bay"},
      {Accepted(discover, discover.CreateDiscoverQuestTasks("bay")), "discover_village",
       "Discover Village and retrun to the Bay", "Return to the Bay"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.quest->GetProgressDescription(), c.before);
    // The return value must be true, so a task id that the quest does not have fails here rather
    // than as a puzzling text below.
    EXPECT_TRUE(c.quest->SetTaskProgress(c.firstTask, 1)) << c.firstTask;
    EXPECT_EQ(c.quest->GetProgressDescription(), c.after);
    // The target description does not follow the progress: it still gives the full text after the
    // first task is done.
    EXPECT_EQ(c.quest->GetTargetDescription(), c.before);
  }
}

TEST_F(QuestTemplates, ADeliveryListsItsOrdersAndWhatTheHoldHas) {
  const DeliverGoodsQuestPreset preset;
  const auto quest = Accepted(preset, {QuestTask("", "honey", 3), QuestTask("", "wool", 5)});
  // The goods arrive after the quest was accepted, so the (2) shows that the progress text reads
  // the hold when it is asked. Wool is counted even though two pieces do not fill the order of
  // five, and honey shows (0).
  TestGame::AddGoods("wool", 2);

  EXPECT_EQ(quest->GetTargetDescription(),
            "Deliver: Wild Honey <b><color=green>x3</color></b>, Wool <b><color=green>x5</color></b>");
  EXPECT_EQ(quest->GetProgressDescription(),
            "Deliver: Wild Honey <b><color=green>x3</color></b>(0), Wool <b><color=green>x5</color></b>(2)");
}

TEST_F(QuestTemplates, OrdersGrowWithTheTierAndNeverRepeatGoods) {
  // For tier 3 the base maximum of 2 orders grows to 3, and the base quantity of 3 grows to sizes
  // from 9 to 12, both ends included.
  DeliverGoodsQuestPreset preset;
  preset.ItemSpecialSource = SpecialArea::Village;
  preset.BaseMaxOrdersAmount = 2;
  preset.BaseItemQuantity = 3;

  std::set<size_t> counts;
  std::set<float> sizes;
  for (int draw = 0; draw < ManyDraws; ++draw) {
    const std::vector<QuestTask> orders = preset.GenerateTasks(3);
    counts.insert(orders.size());
    // Started afresh for each draw: goods may come back in a later draw, but not within one set of
    // orders.
    std::set<std::string> goods;
    for (const QuestTask& order : orders) {
      sizes.insert(order.ProgressTarget());
      EXPECT_TRUE(goods.insert(order.TargetId()).second);
      EXPECT_TRUE(CommonGameAssets::GetItemPreset(order.TargetId())->IsItemSource(SpecialArea::Village));
    }
  }
  // Both checks are exact, so each count and each size has to turn up at least once in the draws.
  EXPECT_THAT(counts, ElementsAre(1, 2, 3));
  EXPECT_THAT(sizes, ElementsAre(9, 10, 11, 12));
}

TEST_F(QuestTemplates, AnExcludedDiscoveryIsNeverDrawn) {
  std::set<std::string> drawn;
  for (int draw = 0; draw < ManyDraws; ++draw) {
    const QuestPreset* preset = CommonGameAssets::GetQuestsPreset().GetRandomQuestPreset({"plantation"});
    const auto* discovery = dynamic_cast<const DiscoverQuestPreset*>(preset);
    // Discoveries are noted by their target and the other quests by their type. Otherwise a drawn
    // "plantation" would hide behind the same type as "village".
    drawn.insert(discovery ? discovery->GetDiscoverTargetId() : preset->GetQuestType());
  }
  // A set of strings sorts capitals before small letters, which is why "village" stands last.
  EXPECT_THAT(drawn, ElementsAre("Battle Quest", "Escort Quest", "Rescue Quest", "village"));
}

}  // namespace
}  // namespace Brinehold

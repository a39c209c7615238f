/*
 * Plays whole network games between simulated devices and checks that their boards agree, that bad
 * messages change nothing and that leaving ends or continues a game as it should. Messages enter
 * in two ways: Send and SendMatchState go through the relay with its delays and order, while
 * Receive hands a message straight to one device under a sender id of the test's choosing. Dropped
 * messages are counted in the log, which the devices of a party share.
 */
#include <gmock/gmock.h>

#include "grid/network/party.h"

namespace Hexmarch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr auto TurnEnded = static_cast<int64_t>(OpCode::TurnEnded);
constexpr auto AbilityUsed = static_cast<int64_t>(OpCode::AbilityUsed);

// The coordinates are texts so that a test can also pass one that is no number. The same map
// serves as the expected value for a move that was really sent, so it must hold exactly the keys
// the game sends.
ActionParams MoveOf(int unit, const std::string& x, const std::string& y) {
  return {{"unit_id", std::to_string(unit)},
          {"ability_id", "0"},
          {"destination_x", x},
          {"destination_y", y},
          {"is_network_invoked", "False"}};
}

TEST(NetworkBattle, BoardsAgreeAfterEveryTurn) {
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    // Size alternates between 2 and 3 while the longest delay grows by 9 frames every second seed,
    // so each delay is tried with both sizes. Seed 0 gives two devices without delay, seed 11
    // three devices with up to 45 frames.
    const int size = 2 + seed % 2;
    Party party{size, static_cast<uint64_t>(seed), seed / 2 * 9};
    ASSERT_NO_FATAL_FAILURE(party.StartBattle());
    // With two devices the list is 0, 1, 1. The repeat does no harm, since each entry is only
    // asked whether it has a result.
    ASSERT_TRUE(party.PlayToTheEnd({0, 1, size - 1}));
    EXPECT_GT(party.Devices[0].History.size(), 4u);
    for (const Party::Device& device : party.Devices) {
      EXPECT_EQ(device.History, party.Devices[0].History);
      EXPECT_EQ(device.Result->WinningPlayers, party.Devices[0].Result->WinningPlayers);
    }
    // Honest play must not lose a message, even when delays let one device run behind another.
    EXPECT_EQ(party.Logged.Take("Dropped"), 0);
  }
}

TEST(NetworkBattle, LocalActionsAreSentAndReplaysAreNot) {
  Party party{2};
  party.StartBattle();
  // The lobby has sent messages of its own, which would otherwise stand in front of the battle's.
  for (Party::Device& device : party.Devices) device.Connection->Sent.clear();
  CellGrid& board = *party.Devices[0].Board;
  board.Units()[0]->OnMouseDown();
  FindCell(board.Cells(), {2, 0})->OnMouseDown();
  party.RunSeconds(1);
  board.EndTurn();
  party.RunSeconds(1);
  // The codes are plain numbers here, so renumbering OpCode would fail this test. Ending a turn
  // carries no parameters.
  EXPECT_THAT(party.Devices[0].Connection->Sent,
              ElementsAre(Pair(1, MoveOf(0, "2", "0")), Pair(0, IsEmpty())));
  // Device 1 has replayed both actions. If a replay were sent on, it would show up here.
  EXPECT_THAT(party.Devices[1].Connection->Sent, IsEmpty());
  EXPECT_EQ(Party::Describe(*party.Devices[1].Board), Party::Describe(board));
}

TEST(NetworkBattle, ForgedMessagesAreDroppedAndTheQueueGoesOn) {
  Party party{3};
  party.StartBattle();
  const Party::Device& victim = party.Devices[2];
  const std::string before = Party::Describe(*victim.Board);
  // On the victim's board it is user0's turn. The cases are, in order: a turn ended by the wrong
  // player and by a stranger, three moves with a unit that is not the sender's or not in turn, a
  // unit that does not exist, a coordinate that is no number, a target too large for 32 bits, an
  // ability without its parameters, no parameters at all, and an unknown code.
  const struct {
    const char* Sender;
    int64_t Code;
    ActionParams Params;
  } forgeries[] = {
      {"user1", TurnEnded, {}},
      {"stranger", TurnEnded, {}},
      {"user1", AbilityUsed, MoveOf(0, "1", "0")},
      {"user1", AbilityUsed, MoveOf(2, "3", "0")},
      {"user0", AbilityUsed, MoveOf(2, "3", "0")},
      {"user0", AbilityUsed, MoveOf(99, "1", "0")},
      {"user0", AbilityUsed, MoveOf(0, "one", "0")},
      {"user0", AbilityUsed, {{"unit_id", "0"}, {"ability_id", "1"}, {"target_id", "99999999999"}}},
      {"user0", AbilityUsed, {{"unit_id", "0"}, {"ability_id", "2"}}},
      {"user0", AbilityUsed, {}},
      {"user0", 77, {}}};
  for (const auto& forgery : forgeries) {
    victim.Connection->Receive(forgery.Sender, forgery.Code, forgery.Params);
    // Take also clears what it counted, so every case has to add exactly one drop of its own. The
    // pointer difference is the index of the case.
    EXPECT_EQ(party.Logged.Take("Dropped"), 1) << "case " << &forgery - forgeries;
  }

  // Out of reach, and then random texts under the right keys from one whose turn it is not.
  victim.Connection->Receive("user0", AbilityUsed, MoveOf(0, "3", "3"));
  // The fixed seed gives the same 500 messages on every run.
  Engine::RandomSource random{5};
  const std::vector<std::string> texts{"", "0", "1", "-1", "nan", "1e99", "True", "user1", "\xff{0}"};
  for (int i = 0; i < 500; ++i) {
    ActionParams params;
    for (const char* key : {"unit_id", "ability_id", "destination_x", "destination_y", "user_id", "is_ready",
                            "player_number"}) {
      params[key] = texts[random.Range(0, static_cast<int>(texts.size()))];
    }
    // The codes run from -1 to 4, so the random texts meet known operations as well as unknown
    // ones.
    victim.Connection->Receive("user1", random.Range(-1, 5), params);
  }
  party.RunSeconds(1);
  EXPECT_EQ(Party::Describe(*victim.Board), before);

  // A repeated end of turn does not take the next player's turn with it.
  for (int i = 0; i < 2; ++i) victim.Connection->Receive("user0", TurnEnded, {});
  party.RunSeconds(1);
  EXPECT_EQ(victim.Board->CurrentPlayerNumber(), 1);
}

TEST(NetworkBattle, AHandlerHearsOnlyMembersOfTheRoom) {
  Party party{2};
  party.StartBattle();
  MemoryConnection& connection = *party.Devices[1].Connection;
  std::vector<std::string> heard;
  constexpr int64_t Chat = 50;
  connection.AddHandler([&](const std::string& senderId, const ActionParams&) { heard.push_back(senderId); },
                        Chat);
  // An empty sender id is no member either, which makes two drops out of three messages.
  for (const char* sender : {"stranger", "user0", ""}) connection.Receive(sender, Chat, {});
  EXPECT_THAT(heard, ElementsAre("user0"));
  EXPECT_EQ(party.Logged.Take("Dropped"), 2);
}

TEST(NetworkBattle, AGuestWhoLeavesInMidTurnIsPassedOverAfterTheirLastMove) {
  Party party{3, 4, 20};
  party.StartBattle();
  party.PlayHumanTurn();
  ASSERT_TRUE(party.RunUntil([&] { return party.Devices[1].Board->CurrentPlayerNumber() == 1; }));
  MemoryConnection& leaver = *party.Devices[1].Connection;
  // These go straight to the relay and are not played on the leaver's own board. The relay keeps
  // their order, so the others get both moves before the leave, however long each is delayed.
  leaver.SendMatchState(AbilityUsed, MoveOf(2, "3", "0"));
  leaver.SendMatchState(AbilityUsed, MoveOf(3, "4", "2"));
  leaver.LeaveRoom();
  leaver.GetObject().SetActive(false);

  ASSERT_TRUE(party.PlayToTheEnd({0, 2}));
  EXPECT_EQ(party.Devices[0].History, party.Devices[2].History);
  // Entry 0 is the board after side 0's turn and entry 1 the board after the leaver's. Unit 3
  // began at 4,1, so finding it at 4,2 shows that the last move was still carried out.
  EXPECT_THAT(party.Devices[0].History.at(1), testing::HasSubstr("#3 at 4,2"));
}

TEST(NetworkBattle, ALeaveThatComesWithTheLastReadinessDoesNotOvertakeTheLeaversMove) {
  Party party{2};
  for (const int device : {0, 1}) {
    party.Connect(device, "Sailor");
    party.Tap(device, "QuickMatchButton");
  }
  party.Sit(1, 1);
  // The host only takes a side here. Its readiness is held back, to be sent below together with
  // the move and the leave.
  party.Fill(0, "PlayerNumber", "0");
  // After a stall, all of this reaches the guest in one frame.
  MemoryConnection& host = *party.Devices[0].Connection;
  host.Send(OpCode::IsReadyChanged, {{"user_id", "user0"}, {"is_ready", "True"}});
  host.Send(OpCode::AbilityUsed, MoveOf(0, "2", "0"));
  host.LeaveRoom();
  party.RunSeconds(2);
  ASSERT_TRUE(party.Devices[1].Result);
  // The single entry comes from the end of the game, as no turn was ended, and it already contains
  // the host's move.
  EXPECT_THAT(party.Devices[1].History, ElementsAre(testing::HasSubstr("#0 at 2,0")));
}

TEST(NetworkBattle, ARepeatedAttackStrikesOnce) {
  Party party{2};
  party.StartBattle();
  const Party::Device& victim = party.Devices[1];
  const Ref<Unit> target = victim.Board->Units()[3];
  // Unit 1 has a range of 2. From 2,1 it just reaches unit 3 at 4,1.
  victim.Connection->Receive("user0", AbilityUsed, MoveOf(1, "2", "1"));
  for (int i = 0; i < 2; ++i) {
    victim.Connection->Receive("user0", AbilityUsed,
                               {{"unit_id", "1"}, {"ability_id", "1"}, {"target_id", "3"}});
  }
  party.RunSeconds(4);
  // Unit 3 starts with 3 points and loses 2 to one strike. A second strike would have destroyed
  // it.
  ASSERT_TRUE(target);
  EXPECT_EQ(target->HitPoints, 1);
}

TEST(NetworkBattle, TheHostOrTheLastOpponentLeavingIsAWalkover) {
  // The computer player's number equals Size. When a guest leaves, only those who left are losers.
  // When the host leaves, the stayer wins against everyone else, the computer player and any
  // remaining guests included: with three devices, device 2 sees 0, 1 and 3 lose.
  const struct {
    int Size;
    std::vector<int> Leavers;
    int Stayer;
    std::vector<int> Losers;
  } cases[] = {{2, {1}, 0, {1}},
               {2, {0}, 1, {0, 2}},
               {3, {0}, 2, {0, 1, 3}},
               {3, {2, 1}, 0, {1, 2}},
               {4, {0, 1}, 2, {0, 1, 3, 4}}};  // A guest who follows the host out changes nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Party party{c.Size};
    party.StartBattle();
    for (const int leaver : c.Leavers) party.Devices[leaver].Connection->LeaveRoom();
    party.Settle();
    const std::optional<GameResult>& result = party.Devices[c.Stayer].Result;
    ASSERT_TRUE(result);
    EXPECT_THAT(result->WinningPlayers, ElementsAre(c.Stayer));
    EXPECT_EQ(result->LoosingPlayers, c.Losers);
  }
}

TEST(NetworkLobby, ListsRoomsAndShowsOutsideTextLiterally) {
  Party party{2};
  party.Connect(0, "<b>Anne</b>");
  party.Connect(1, "Bart");
  party.Fill(1, "JoinRoomNameInput", "<i>Cove");
  party.Tap(1, "JoinRoomButton");
  // Shows compares the whole text, so a tag that was taken as markup and removed would fail the
  // match.
  EXPECT_TRUE(party.Shows(1, "No room is called <i>Cove"));

  party.Fill(0, "CreateRoomNameInput", "<color=red>Cove");
  party.Tap(0, "CreateRoomButton");
  party.Tap(1, "RefreshButton");
  for (const char* text : {"#1", "<color=red>Cove", "1/2"}) EXPECT_TRUE(party.Shows(1, text)) << text;
  party.Tap(1, "JoinButton");
  for (const char* text : {"Room joined", "<color=red>Cove", "<b>Anne</b>", "#2"})
    EXPECT_TRUE(party.Shows(1, text)) << text;
}

TEST(NetworkLobby, ReadinessNeedsAFreeHumanPlaceAndTheUsersOwnWord) {
  Party party{2};
  for (const int device : {0, 1}) {
    party.Connect(device, "Sailor");
    party.Tap(device, "QuickMatchButton");
  }
  party.Sit(0, 0);
  MemoryConnection& guest = *party.Devices[1].Connection;
  // In a party of two, side 2 belongs to the computer player, side 7 does not exist and side 0 is
  // the host's.
  for (const char* place : {"2", "7", "0"}) {
    party.Fill(1, "PlayerNumber", place);
    EXPECT_FALSE(party.Tap(1, "IsReady")) << place;
    // The control cannot be touched, so the claim is sent past the screen, and the receiver has to
    // refuse it by itself. That makes three of the four drops; the fourth is the guest naming a
    // side for user0.
    guest.Send(OpCode::IsReadyChanged, {{"user_id", "user1"}, {"is_ready", "True"}});
    party.Settle();
  }
  guest.Send(OpCode::PlayerNumberChanged, {{"user_id", "user0"}, {"player_number", "1"}});
  party.Settle();
  EXPECT_EQ(party.Logged.Take("Dropped"), 4);

  // The clash over side 0 has taken the host's readiness back, and saying "ready" twice is not two users.
  party.Sit(1, 1);
  guest.Send(OpCode::IsReadyChanged, {{"user_id", "user1"}, {"is_ready", "True"}});
  party.Settle();
  EXPECT_FALSE(party.Devices[0].Connection->IsGameRunning());
  party.Tap(0, "IsReady");
  party.Settle();
  for (const Party::Device& device : party.Devices) EXPECT_TRUE(device.Connection->IsGameRunning());
}

TEST(NetworkLobby, LeavesInTheLobbyEndNothingAndTheNextRoomStartsAfresh) {
  Party party{2, 1, 5};
  for (const int device : {0, 1}) {
    party.Connect(device, "Sailor");
    party.Tap(device, "QuickMatchButton");
  }
  party.Sit(0, 0);
  party.Tap(0, "LeaveRoomButton");
  party.Sit(1, 1);
  party.Tap(1, "LeaveRoomButton");
  EXPECT_TRUE(party.Shows(1, "Room exited"));

  // The first to sit is ready before the other comes in, and now it is the other way round who hosts.
  for (const int device : {1, 0}) {
    // The first room is now empty and so no longer listed. Device 1 therefore opens a new one and
    // hosts it.
    party.Tap(device, "QuickMatchButton");
    party.Sit(device, device);
  }
  party.Settle();
  party.PlayHumanTurn();
  party.RunSeconds(2);
  for (const Party::Device& device : party.Devices) {
    EXPECT_TRUE(device.Connection->IsGameRunning());
    // Side 0 has had the first turn although device 1 is the host: the order follows the sides,
    // not who opened the room.
    EXPECT_EQ(device.Board->CurrentPlayerNumber(), 1);
  }
}

}  // namespace
}  // namespace Hexmarch

/*
 * Builds and fills the rows of the lobby's two lists, the open rooms and the users in a room.
 * Build creates the labels and controls and keeps references to them, so it must run before Show,
 * which only writes values into them. What a click or an edit does is left to the screen, through
 * the public controls.
 */
#include "missions/grid/network/lobby_entries.h"

#include <fmt/core.h>

namespace Hexmarch {
namespace {

constexpr float NumberWidth = 64;
constexpr float PlaceWidth = 170;
// Counted in characters, so a minus sign takes up one of the three.
constexpr int LongestPlace = 3;

}  // namespace

void RoomEntry::Build(LobbyBuilder& ui) {
  ui.Card([&] {
    _number = ui.Heading().Name("Room#").MinWidth(NumberWidth);
    _roomNameText = ui.Heading().Name("RoomNameText").Grow();
    _roomCapacityText = ui.Note().Name("RoomCapacityText").MinWidth(NumberWidth);
    JoinButton = ui.Button("Join", LobbyBuilder::Tone::Go).Name("JoinButton");
  });
}

void RoomEntry::Show(int number, const RoomData& room) {
  _number->SetText(fmt::format("#{}", number));
  // The name was typed by some user, so it goes in as literal text, unlike the strings formatted
  // here.
  _roomNameText->SetLiteralText(room.RoomName);
  _roomCapacityText->SetText(fmt::format("{}/{}", room.UserCount, room.MaxUsers));
}

void PlayerPanel::Build(LobbyBuilder& ui) {
  ui.Card([&] {
    _number = ui.Heading().Name("Player#").MinWidth(NumberWidth);
    _playerName = ui.Heading().Name("PlayerName").Grow();
    _playerName->SetMaxLines(2);  // A long name takes a second line rather than shrinking out of sight.
    PlayerNumber = ui.Field("Side").Name("PlayerNumber").Width(PlaceWidth);
    IsReady = ui.Checkbox("Ready").Name("IsReady");
  });
  PlayerNumber->SetContentType(Ui::ContentType::IntegerNumber);
  PlayerNumber->SetCharacterLimit(LongestPlace);
  PlayerNumber->SetInteractable(false);
  IsReady->SetInteractable(false);
}

void PlayerPanel::Show(int number, const NetworkUser& user) {
  _number->SetText(fmt::format("#{}", number));
  _playerName->SetLiteralText(user.UserName);
  const std::optional<int> place = ReadInt(user.CustomProperties, PlayerNumberProperty);
  // A user who has not chosen a side yet gets an empty field, which lets the placeholder show. The
  // silent setter keeps this from passing for typing.
  PlayerNumber->SetTextSilently(place ? std::to_string(*place) : "");
}

}  // namespace Hexmarch

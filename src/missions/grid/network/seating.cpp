/*
 * Records users' claims to places without refusing clashes, and settles them at readiness:
 * SetReady needs a place held by one user alone, and IsComplete tests that again for everybody, as
 * Add stores seats unchecked.
 */
#include "missions/grid/network/seating.h"

#include <algorithm>

namespace Hexmarch {

bool Seating::Choose(const std::string& userId, int place) {
  if (!_seats.contains(userId) || IsReady(userId)) return false;
  _seats[userId].Place = place;
  return true;
}

bool Seating::SetReady(const std::string& userId, bool isReady) {
  if (!_seats.contains(userId) || (isReady && !HasOwnPlace(userId))) return false;
  _seats[userId].IsReady = isReady;
  return true;
}

bool Seating::IsReady(const std::string& userId) const {
  return _seats.contains(userId) && _seats.at(userId).IsReady;
}

bool Seating::HasOwnPlace(const std::string& userId) const {
  const std::optional<int> place = _seats.contains(userId) ? _seats.at(userId).Place : std::nullopt;
  const auto isThere = [&](const auto& seat) { return seat.second.Place == place; };
  // With two users at place 1 the count is 2, so neither owns it until one moves away.
  return place && _humanPlaces.contains(*place) && std::count_if(_seats.begin(), _seats.end(), isThere) == 1;
}

std::optional<std::string> Seating::UserAt(int place) const {
  for (const auto& [userId, seat] : _seats) {
    if (seat.Place == place) return userId;
  }
  return std::nullopt;
}

bool Seating::IsComplete() const {
  const auto isSet = [this](const auto& seat) { return seat.second.IsReady && HasOwnPlace(seat.first); };
  // In a room for 2, a lone ready user passes all_of but fails the size test.
  return static_cast<int>(_seats.size()) == _roomSize && std::all_of(_seats.begin(), _seats.end(), isSet);
}

}  // namespace Hexmarch

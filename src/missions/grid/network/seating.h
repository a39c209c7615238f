#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Hexmarch {

// Who in a room has chosen which player number, and who is ready.
class Seating {
 public:
  Seating() = default;
  Seating(int roomSize, std::set<int> humanPlaces)
      : _roomSize(roomSize), _humanPlaces(std::move(humanPlaces)) {}

  // As the room's data has it, which is checked when the match is about to start.
  void Add(const std::string& userId, std::optional<int> place, bool isReady) {
    _seats[userId] = {place, isReady};
  }
  void Remove(const std::string& userId) { _seats.erase(userId); }

  // These two say whether the change was allowed: a ready user keeps their place, and needs one of their own.
  bool Choose(const std::string& userId, int place);
  bool SetReady(const std::string& userId, bool isReady);

  bool IsReady(const std::string& userId) const;
  // A person's place, which nobody else has chosen.
  bool HasOwnPlace(const std::string& userId) const;
  std::optional<std::string> UserAt(int place) const;
  // The room is full, and all are ready at places of their own.
  bool IsComplete() const;

 private:
  struct Seat {
    std::optional<int> Place;
    bool IsReady = false;
  };

  int _roomSize = 0;
  std::set<int> _humanPlaces;
  std::map<std::string, Seat> _seats;
};

}  // namespace Hexmarch

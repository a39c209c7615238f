#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"
#include "missions/grid/fwd.h"

namespace Hexmarch {

struct TransitionResult {
  TransitionResult() = default;
  TransitionResult(Ref<Player> nextPlayer, std::function<UnitList()> playableUnits)
      : NextPlayer(std::move(nextPlayer)), PlayableUnits(std::move(playableUnits)) {}
  TransitionResult(Ref<Player> nextPlayer, UnitList units)
      : TransitionResult(std::move(nextPlayer), [units = std::move(units)] { return units; }) {}

  Ref<Player> NextPlayer;  // Empty when there is nobody to play.
  std::function<UnitList()> PlayableUnits = [] { return UnitList{}; };
};

// Decides who plays next, and with which units. A board has exactly one on its object.
class TurnResolver : public Engine::Component {
 public:
  virtual TransitionResult ResolveStart(CellGrid& cellGrid) = 0;
  virtual TransitionResult ResolveTurn(CellGrid& cellGrid) = 0;
};

// The players in the order of their numbers, each with all its units. One who has none is skipped.
class SubsequentTurnResolver : public TurnResolver {
 public:
  TransitionResult ResolveStart(CellGrid& cellGrid) override;
  TransitionResult ResolveTurn(CellGrid& cellGrid) override;
};

// On a unit's object, for the SpeedTurnResolver.
class Speed : public Engine::Component {
 public:
  explicit Speed(int value = 0) : Value(value) {}

  int Value;
};

// One unit at a time, the fastest first. Every unit needs a Speed.
class SpeedTurnResolver : public TurnResolver {
 public:
  TransitionResult ResolveStart(CellGrid& cellGrid) override;
  TransitionResult ResolveTurn(CellGrid& cellGrid) override;

 private:
  std::deque<Ref<Unit>> _unitsOrdered;
};

}  // namespace Hexmarch

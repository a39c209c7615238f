#pragma once

#include "hosts/headless/drive/commands.h"
#include "hosts/headless/drive/hand.h"
#include "missions/sea/sea_fwd.h"

namespace Brinehold::Drive {

// Fights the sea battle that is on, by real touches and at about a person's pace.
class SeaCaptain {
 public:
  enum class Tactic {
    Gunnery,  // Closes in, keeps clear of all that hurts, fetches repairs, and fires.
    Folly,    // Fires no shot, and sails at the nearest pirate whatever is in the way.
  };

  // Waits for the battle, and reads through the tutorial if that is shown.
  SeaCaptain(Driver& driver, Tactic tactic);

  // Until the battle is decided, or the time is up.
  void Fight(double seconds);
  bool HasWon() const;
  bool HasLost() const;

 private:
  Engine::Vec3 Position() const;
  Engine::Vec3 ChooseGoal(const MiniGameEnemyShip& pirate) const;
  // The taps that lead to the best heading: negative to the left.
  int ChooseTurn(Engine::Vec3 goal) const;
  float DangerAlong(Engine::Vec3 direction) const;
  void Steer(int taps);
  void FireAt(const Ref<MiniGameEnemyShip>& pirate);

  Driver& _driver;
  Hand _hand;
  Tactic _tactic;
  Ref<SeaBattleManager> _battle;
  std::vector<Ref<SeaBattleIsland>> _islands;
  std::vector<Ref<BombObstacle>> _bombs;
};

// `sea-battle win`, `sea-battle lose`, `sea-battle fight SECONDS`.
Command SeaBattleCommand();

}  // namespace Brinehold::Drive

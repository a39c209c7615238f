#pragma once

#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// Two pages that show how to sail and how to fight. The battle stands still behind them.
class SeaBattleTutorial final : public Engine::Component {
 public:
  // The preference that counts the showings.
  static constexpr char CountKey[] = "ShipBattleTutorial";
  static constexpr int TimesShown = 2;

  void Build(Kit& ui);

  // In the first battles on this device.
  void ShowIfDue();
  void MoveToSecondPageOfTutorial();
  void ExitTheTutorial();

 private:
  Ref<Engine::Object> _tutorialPart1;
  Ref<Engine::Object> _tutorialPart2;
};

}  // namespace Brinehold

#pragma once

#include <vector>

#include "missions/sea/sea_fwd.h"

namespace Brinehold {

class SeaBattleTutorial;

// What lies over the sea battle. All of the screen is the helm, so it lets touches through.
class SeaBattleHud final : public Engine::Component {
 public:
  explicit SeaBattleHud(bool canSkip = false) : _canSkip(canSkip) {}
  void Build(Kit& ui);

  void SetShipCount(size_t count);
  // Marks the edge of the screen towards each pirate that is out of sight.
  void PointOut(const std::vector<Ref<MiniGameEnemyShip>>& pirates);
  void ShowVictory();
  void ShowDefeat();
  SeaBattleTutorial& Tutorial() const { return *_tutorial; }

  Engine::Event<> OnSkipRequested;

 private:
  void BuildShipCount(Kit& ui);
  Ref<Ui::Rect> AddIndicator();

  bool _canSkip;
  Ref<Engine::Object> _shipCount;
  Ref<Ui::Label> _shipCountText;
  Ref<Ui::Rect> _indicatorArea;
  std::vector<Ref<Ui::Rect>> _enemyShipIndicators;
  Ref<Engine::Object> _victory;
  Ref<Engine::Object> _defeat;
  Ref<SeaBattleTutorial> _tutorial;
};

}  // namespace Brinehold

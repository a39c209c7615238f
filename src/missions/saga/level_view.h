#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

struct MapSagaLevelData;

// The button of one level: locked, next to be played, or won with its stars. It opens the briefing.
class LevelView final : public Engine::Component {
 public:
  void Build(Kit& ui);
  // Once for each view.
  void Setup(int levelId, int islandId);
  void StartMission();

 private:
  void ShowUnlocked();
  void ShowStars(int stars);
  void Beckon();

  Ref<PushButton> _button;
  Ref<Ui::Label> _levelText;
  Ref<Ui::Label> _starsText;
  Ref<Engine::Object> _lockUI;
  Ref<Ui::Image> _kindIcon;

  const MapSagaLevelData* _levelData = nullptr;
  int _currentIslandId = -1;
};

}  // namespace Brinehold

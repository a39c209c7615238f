#pragma once

#include "shell/kit/tile_list.h"
#include "shell/widgets/simple_ui_view.h"

namespace Brinehold {

class LandMissionController;
class MissionObjectiveTile;

// A window over the battle, whose return button ends the mission.
class LandMissionResultView : public SimpleUIView {
 public:
  void Close() { HideViewImmediately(); }

 protected:
  WindowFrame& BuildResultWindow(Kit& ui, std::string_view title, const Engine::Action& contents);
  Ref<PushButton> BuildReturnButton(Kit& ui);
  void ShowFor(LandMissionController& controller);

 private:
  void Return();

  Ref<LandMissionController> _landMissionController;
};

// The objectives as they stand: after a victory, or when the player thinks of leaving early.
class LandMissionCompletedView final : public LandMissionResultView {
 public:
  void Build(Kit& ui);
  void Show(LandMissionController& controller, bool showCancelButton);

 private:
  void ShowStars(int earned, int total);

  Ref<Ui::Label> _title, _missionText;
  Ref<Engine::Object> _stars;
  Ref<PushButton> _cancelButton, _returnButton;
  TileList<MissionObjectiveTile> _objectiveTiles;
};

class LandMissionFailedView final : public LandMissionResultView {
 public:
  void Build(Kit& ui);
  void Show(LandMissionController& controller);
};

}  // namespace Brinehold

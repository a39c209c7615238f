#pragma once

#include "shell/kit/kit_fwd.h"
#include "shell/widgets/ui_with_timer.h"

namespace Brinehold {

class ExplorationManager;
class PlayerController;

// The button that drops an anchor beside the ship, or says why it cannot. It appears after the first fix.
class AnchorUI final : public UIWithTimer {
 public:
  static constexpr char TooCloseToIslandText[] = "Too close to island";
  static constexpr char TooCloseToLastDiscoveredIslandText[] = "Too close to the last discovered island";
  static constexpr float IslandClearance = 100;  // Metres around the drop point.

  AnchorUI(PlayerController& playerController, ExplorationManager& explorationManager);

  void Build(Kit& ui);
  void Init(float interval) override;

 private:
  void Start() override { SetActive(false); }
  void OnUIUpdate() override;

  void Appear();
  Engine::Vec3 DropPoint() const;
  bool IsAnyIslandNearby() const;
  bool CanDropAnchor() const;
  // Empty when an anchor may be dropped.
  std::string_view FindObstacle() const;
  void SetupAnchorButton();
  void OnAnchorDrop();

  Ref<PushButton> _dropAnchorButton;
  Ref<Ui::Label> _buttonText;
  Ref<Ui::Label> _distanceToLastAnchorText;
  Ref<PlayerController> _playerController;
  Ref<ExplorationManager> _explorationManager;
  Engine::Vec3 _anchorOffset{52, 0, 66};  // Clear of the largest hull.
};

}  // namespace Brinehold

#pragma once

#include "shell/kit/kit_fwd.h"
#include "shell/widgets/ui_with_timer.h"

namespace Brinehold {

class PlayerController;

// The map's button that calls up the bay, and the time until it may be used.
class BayUI final : public UIWithTimer {
 public:
  explicit BayUI(PlayerController& playerController);

  void Build(Kit& ui);
  void Init(float interval) override;

 private:
  void Start() override;
  void Update() override;
  void OnUIUpdate() override;

  void ShowState(bool isAvailable);
  void OnBayStateChanged(bool isAvailable);
  void RefreshTimerText();
  bool CanDock() const;
  void Dock();

  Ref<PlayerController> _playerController;
  Ref<PushButton> _dockButton;
  Ref<Engine::Object> _timer;
  Ref<Ui::Label> _timerText;
  Engine::Vec3 _bayOffsetPosition{60, 0, 150};  // From the ship, which then comes in at a slant.
  bool _isAvailable = false;
};

}  // namespace Brinehold

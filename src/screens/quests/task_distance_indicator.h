#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class IQuestMap;

// The compass on the exploration map that points to the tracked quest's destination, and says how far it is.
// It takes no room until a quest is tracked.
class TaskDistanceIndicator final : public Engine::Component {
 public:
  static constexpr float CalculationInterval = 0.5f;  // Seconds of game time.
  static constexpr float OnTargetDistance = 30;       // Metres.

  void Build(Kit& ui);

  void Set(Engine::Object& playerTransform, Engine::Vec3 targetPos, std::string destinationId);
  // Hides it, and keeps the target for Continue.
  void Pause() { Hide(); }
  void Continue();
  // The ship has arrived somewhere, which may or may not be the tracked place.
  void Reached(const std::string& destinationId);
  void Stop();
  void Show();
  void Hide();

 private:
  void Update() override;
  void Calculate();
  void TurnArrow(Engine::Vec3 offset);

  Ref<Engine::Object> _body;
  Ref<Engine::Object> _indicator;
  Ref<Engine::Object> _ontargetImage;
  Ref<Ui::Label> _distanceText;
  Engine::Tween _turning;

  Ref<IQuestMap> _map;
  Ref<Engine::Object> _playerTransform;  // Empty while no target is set.
  Engine::Vec3 _targetPos{0};
  std::string _destinationId;
  float _time = 0;
};

}  // namespace Brinehold

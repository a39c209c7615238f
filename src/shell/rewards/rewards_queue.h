#pragma once

#include <deque>
#include <memory>

#include "engine/scene/component.h"
#include "shell/rewards/owed_rewards.h"

namespace Brinehold {

class RewardsView;

// Reveals one request after the other, and sees that all are paid before the app may end.
// Screens reach it through PopupManager.
class RewardsQueue final : public Engine::Component {
 public:
  // `delay` is in seconds of game time from now.
  void Add(std::vector<Reward> rewards, Engine::Action onCompleted, float delay);
  // Takes the view away and grants what it had not yet.
  void CloseView();

  bool IsShowing() const { return _shown != nullptr; }
  bool IsIdle() const { return !IsShowing() && _waiting.empty(); }

  Engine::Event<> ShowingChanged;

 private:
  struct Request {
    std::shared_ptr<OwedRewards> Rewards;
    Engine::Action OnCompleted;
    double DueTime;
  };

  void Start() override;
  void Update() override;

  void Show(Request request);
  void CollectEverything();

  std::deque<Request> _waiting;
  std::shared_ptr<OwedRewards> _shown;
  Engine::Ref<Engine::Object> _viewCanvas;
};

}  // namespace Brinehold

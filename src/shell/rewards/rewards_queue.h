#pragma once

#include <deque>
#include <memory>

#include "engine/scene/component.h"
#include "shell/rewards/revealed_rewards.h"

namespace Brinehold {

class RewardsView;

// Reveals one request after the other. What a request brings is granted as it comes in, in the same frame as
// whatever earned it, so that the app may end at any moment of the reveal with nothing lost and nothing to
// be had twice. Screens reach it through PopupManager.
class RewardsQueue final : public Engine::Component {
 public:
  // Grants them now, and reveals them when their turn comes, `delay` seconds of game time from now at the
  // earliest. The purse waits for their tiles.
  void Add(std::vector<Reward> rewards, Engine::Action onCompleted, float delay);
  // Only reveals them: they were granted when they were earned.
  void AddGranted(std::vector<Reward> rewards, Engine::Action onCompleted, float delay);
  // Takes the view away.
  void CloseView();

  bool IsShowing() const { return _shown != nullptr; }
  bool IsIdle() const { return !IsShowing() && _waiting.empty(); }
  // Granted by the requests here, and not yet shown.
  int64_t WaitingAmount(RewardType type) const;

  Engine::Event<> ShowingChanged;
  // The waiting amounts have shrunk.
  Engine::Event<> Revealed;

 private:
  struct Request {
    std::shared_ptr<RevealedRewards> Rewards;
    Engine::Action OnCompleted;
    double DueTime;
  };

  void Start() override;
  void Update() override;

  std::shared_ptr<RevealedRewards> Enqueue(std::vector<Reward> rewards, Engine::Action onCompleted,
                                           float delay);
  void Show(Request request);

  std::deque<Request> _waiting;
  std::shared_ptr<RevealedRewards> _shown;
  Engine::Ref<Engine::Object> _viewCanvas;
};

}  // namespace Brinehold

/*
 * Holds reveal requests in order and opens one view at a time. Add and AddGranted both go through
 * Enqueue; Update starts the front request when nothing is showing and its time has come;
 * CloseView ends it and so frees the way for the next. Revealed is raised as tiles appear, so that
 * listeners can ask WaitingAmount again.
 */
#include "shell/rewards/rewards_queue.h"

#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/sorting_order.h"
#include "shell/rewards/rewards_view.h"
#include "state/services/game_services_manager.h"

namespace Brinehold {

void RewardsQueue::Start() {
  if (GameServicesManager* services = GameServicesManager::TryGetInstance()) {
    services->OnRewardsViewRequested.Subscribe(
        *this, [](const std::vector<Reward>& rewards, const Engine::Action& onClosed) {
          PopupManager::ShowGrantedRewardsView(rewards, onClosed);
        });
  }
}

void RewardsQueue::Add(std::vector<Reward> rewards, Engine::Action onCompleted, float delay) {
  if (rewards.empty()) return Engine::Log::Information("No rewards");
  // Queued first, so that the purse never shows a grant before its tile.
  const std::shared_ptr<RevealedRewards> revealed = Enqueue(rewards, std::move(onCompleted), delay);
  // Enqueue took a copy, so this list is still whole here; SetGranted then replaces that copy with
  // it.
  GameServicesManager::Instance().CollectRewards(rewards);
  revealed->SetGranted(std::move(rewards));
}

void RewardsQueue::AddGranted(std::vector<Reward> rewards, Engine::Action onCompleted, float delay) {
  if (rewards.empty()) return Engine::Log::Information("No rewards");
  Enqueue(std::move(rewards), std::move(onCompleted), delay);
}

std::shared_ptr<RevealedRewards> RewardsQueue::Enqueue(std::vector<Reward> rewards,
                                                       Engine::Action onCompleted, float delay) {
  auto revealed = std::make_shared<RevealedRewards>(std::move(rewards),
                                                    Engine::Guarded(*this, [this] { Revealed.Raise(); }));
  _waiting.push_back({revealed, std::move(onCompleted), Engine::Time::Now() + delay});
  return revealed;
}

int64_t RewardsQueue::WaitingAmount(RewardType type) const {
  int64_t amount = _shown ? _shown->WaitingAmount(type) : 0;
  for (const Request& request : _waiting) amount += request.Rewards->WaitingAmount(type);
  return amount;
}

void RewardsQueue::Update() {
  // Only the front is looked at, so order beats delay: a request due in 1 s behind one due in 5 s
  // waits for at least 5 s.
  if (IsShowing() || _waiting.empty() || Engine::Time::Now() < _waiting.front().DueTime) return;
  Request request = std::move(_waiting.front());
  _waiting.pop_front();
  Show(std::move(request));
}

void RewardsQueue::Show(Request request) {
  _shown = request.Rewards;
  Kit ui{*this};
  _viewCanvas = ui.ScreenCanvas(SortingOrder::RewardsView, [&] {
                    ui.View<RewardsView>()->Show(_shown, std::move(request.OnCompleted));
                  }).Name("RewardsCanvas");
  ShowingChanged.Raise();
}

void RewardsQueue::CloseView() {
  if (!IsShowing()) return;
  // _shown is emptied before ShowAll raises Revealed, so listeners already find nothing showing.
  // ShowAll raises it only if some tiles had not appeared, to tell that their amounts are no
  // longer held back.
  std::exchange(_shown, nullptr)->ShowAll();
  _viewCanvas->SetActive(false);
  Engine::Destroy(_viewCanvas);
  ShowingChanged.Raise();
}

}  // namespace Brinehold

#include "shell/rewards/rewards_queue.h"

#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/sorting_order.h"
#include "shell/rewards/rewards_view.h"
#include "state/save/save_manager.h"
#include "state/services/game_services_manager.h"

namespace Brinehold {

void RewardsQueue::Start() {
  if (SaveManager* saves = SaveManager::TryGetInstance()) {
    saves->OnForcedSaveStarting.Subscribe(*this, &RewardsQueue::CollectEverything);
  }
  if (GameServicesManager* services = GameServicesManager::TryGetInstance()) {
    services->OnRewardsViewRequested.Subscribe(
        *this, [](const std::vector<Reward>& rewards, const Engine::Action& onClosed) {
          PopupManager::ShowRewardsView(rewards, onClosed);
        });
  }
}

void RewardsQueue::Add(std::vector<Reward> rewards, Engine::Action onCompleted, float delay) {
  if (rewards.empty()) return Engine::Log::Information("No rewards");
  _waiting.push_back({std::make_shared<OwedRewards>(std::move(rewards)), std::move(onCompleted),
                      Engine::Time::Now() + delay});
}

void RewardsQueue::Update() {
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
  std::exchange(_shown, nullptr)->CollectAll();
  _viewCanvas->SetActive(false);
  Engine::Destroy(_viewCanvas);
  ShowingChanged.Raise();
}

// They are still shown if the app comes back.
void RewardsQueue::CollectEverything() {
  if (_shown) _shown->CollectAll();
  for (size_t index = 0; index < _waiting.size(); ++index) _waiting[index].Rewards->CollectAll();
}

}  // namespace Brinehold

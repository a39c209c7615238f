#pragma once

#include <vector>

#include "shell/popups/popup.h"
#include "state/util/enums.h"

namespace Brinehold {

class AdButton;
class CarExplorationActivityItemUI;
class MiniGamesManager;
struct ExplorationActivityPreset;

// What a drive has found: islands give their rewards, and chests and survivors their games, one at a time,
// or everything at once for an advert.
class FoundExplorationActivitiesPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::FoundExplorationActivities;

  FoundExplorationActivitiesPopup() : Popup(Type) {}
  void Build(Kit& ui);
  // The games are played on `miniGamesManager`'s stage.
  void Show(MiniGamesManager& miniGamesManager);

 private:
  void OnSelected(CarExplorationActivityItemUI& row);
  void RefreshClaimButtons();
  void Claim();
  void ClaimIsland();
  void LaunchMiniGame(RandomActivityType type);
  void RequestAutoClaim();

  // These outlast the popup, which is closed by then.
  static void Reopen(const Engine::Ref<MiniGamesManager>& miniGamesManager);
  static Engine::Routine ReopenAfterGame(Engine::Ref<MiniGamesManager> miniGamesManager);
  static void OnRewardReceived(const ExplorationActivityPreset& preset,
                               const Engine::Ref<MiniGamesManager>& miniGamesManager);
  static void AutoClaim();

  Ref<PushButton> _claimButton;
  Ref<AdButton> _autoClaimButton;
  std::vector<Ref<CarExplorationActivityItemUI>> _activityTiles;
  Ref<Engine::Object> _introText;
  Ref<Engine::Object> _emptyText;
  Ref<MiniGamesManager> _miniGamesManager;
  Ref<CarExplorationActivityItemUI> _currentSelectedActivity;
};

}  // namespace Brinehold

#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

// The first island's popup. The claim is its only way out, as the tutorial goes on from there.
class TutorialIslandPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::TutorialIsland;

  TutorialIslandPopup() : Popup(Type) {}

  void Build(Kit& ui);
  void ShowPopup(Engine::Action onClaimRewardsButtonClicked);

 private:
  void ClaimRewards();

  Engine::Action _OnClaimRewardsButtonClicked;
};

}  // namespace Brinehold

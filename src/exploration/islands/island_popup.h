#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

class EditTextView;
class IslandBase;
class Postcard;

// The visit of an island: its picture and names, its reward or the time until the next, and its merchant.
class IslandPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Island;
  static constexpr int MaxNameLength = 30;

  IslandPopup() : Popup(Type) {}

  void Build(Kit& ui);
  void Show(IslandBase& island);

 private:
  void Update() override;
  void TurnOffPopup() override;

  void BuildNames(Kit& ui);
  void BuildActions(Kit& ui);
  void ShowPlaceName();
  void RefreshVisit();
  void ClaimRewards();
  void EditName();
  void Rename(const std::string& newName);
  void OpenMerchant();

  Ref<Postcard> _islandImage;
  Ref<Ui::Label> _islandNameText;
  Ref<IconText> _locationNameText;
  Ref<Engine::Object> _nextRewardTimer;
  Ref<Ui::Label> _nextRewardTimerText;
  Ref<PushButton> _claimRewardsButton;
  Ref<PushButton> _editNameButton;
  Ref<EditTextView> _editTextView;
  Ref<IslandBase> _island;
  bool _updateTimer = false;
};

}  // namespace Brinehold

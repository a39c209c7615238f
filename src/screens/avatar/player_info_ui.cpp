/*
 * Shows the player's portrait and leads a tap to the choice of another. The tap locks the button,
 * loads the avatars and then opens the popup, whose closing unlocks the button. The new choice
 * does not come back from the popup: the player's OnAvatarChanged announces it, and the picture is
 * redrawn after a delay.
 */
#include "screens/avatar/player_info_ui.h"

#include "engine/tween/tweens.h"
#include "screens/avatar/avatars_popup.h"
#include "shell/hud/top_bar.h"
#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"
#include "shell/popups/popup_manager.h"
#include "state/data/common_game_assets.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/player_service.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

const Vec3 ChangePunch{0.2f};

Player& CurrentPlayer() { return GameServicesManager::Instance().GetPlayerService().GetPlayer(); }

}  // namespace

void PlayerInfoUI::Build(Kit& ui) {
  _avatarButton = ui.Portrait(TopBar::AvatarSize).Store(_avatarImage).Name("AvatarButton").With<Ui::Button>();
  _avatarButton->Clicked.Subscribe(*this, &PlayerInfoUI::OpenAvatarsPopup);
}

void PlayerInfoUI::Start() {
  // The event tells only of later changes, so Start also loads the present portrait itself.
  CurrentPlayer().OnAvatarChanged.Subscribe(*this, &PlayerInfoUI::OnPlayerAvatarChanged);
  LoadAvatar();
}

// The first portrait also stands in for one that has left the catalogue.
Sprite PlayerInfoUI::CurrentAvatar() {
  const std::string& id = CurrentPlayer().CurrentAvatarId();
  // An empty id is not looked up. It ends as a null pointer, like an id that is not found, and
  // both lead to the first avatar.
  const AvatarInfo* avatar = id.empty() ? nullptr : CommonGameAssets::GetAvatarInfo(id);
  if (!avatar) avatar = &CommonGameAssets::GetFirstAvatarInfo();
  return avatar->AvatarImage;
}

void PlayerInfoUI::LoadAvatar() { _avatarImage->Show(CurrentAvatar(), Rarity::Legendary); }

// By then the popup is out of the way.
void PlayerInfoUI::OnPlayerAvatarChanged() {
  // The punch starts together with the new picture, not with the event, so that it draws the eye
  // to the portrait that has changed.
  Tweens::DelayedCall(*this, Constants::HalfSecond, [this] {
    LoadAvatar();
    Tweens::PunchScale(_avatarImage->GetObject(), ChangePunch, Constants::HalfSecond);
  });
}

void PlayerInfoUI::OpenAvatarsPopup() {
  PlayTapFeedback();
  // Locked before the load begins, as its result arrives through a callback and a second tap in
  // the meantime would ask for a second popup.
  _avatarButton->SetInteractable(false);
  GeneralServicesManager::LoadAllAvatarAssets(
      *this, [this](const std::vector<AvatarInfo>& avatars) { ShowAvatarsPopup(avatars); });
}

void PlayerInfoUI::ShowAvatarsPopup(const std::vector<AvatarInfo>& avatarInfos) {
  // The list is captured by copy, so the callback does not depend on how long the caller's list
  // lives.
  PopupManager::Show<AvatarsPopup>(*this, [this, avatarInfos](AvatarsPopup& popup) {
    popup.Show(avatarInfos, Guarded(*this, [this] { _avatarButton->SetInteractable(true); }));
  });
}

}  // namespace Brinehold

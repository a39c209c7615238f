/*
 * Offers the portraits in a grid and stores the choice only when it is confirmed. A tapped tile
 * marks itself and reports its id; the popup remembers that id and clears the other tiles.
 */
#include "screens/avatar/avatars_popup.h"

#include "shell/kit/kit.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"

namespace Brinehold {
namespace {

constexpr int Columns = 4;

}  // namespace

void AvatarsPopup::Build(Kit& ui) {
  BuildWindow(ui, "Your Captain", [&] {
    ui.Scroll([&] { _avatars = ui.Grid(Columns).Gap(Theme::SmallGap); });
    ui.Button(Sprite{"shapes/check"}, "Confirm")
        .Name("ConfirmAvatarSelectionButton")
        .OnClick(*this, &AvatarsPopup::ConfirmAvatarSelection);
  });
}

void AvatarsPopup::Show(const std::vector<AvatarInfo>& avatars, Engine::Action onClosed) {
  _avatars.Show(avatars, [this](AvatarUI& tile, const AvatarInfo& avatar) {
    tile.Setup(avatar.AvatarId, avatar.AvatarImage);
    tile.OnAvatarSelected.Subscribe(*this, &AvatarsPopup::OnAvatarSelected);
    // While nothing is chosen, the tile at hand becomes the choice: of A, B and C that is A, and B
    // and C then find the id filled.
    if (_selectedAvatarId.empty()) {
      _selectedAvatarId = avatar.AvatarId;
      tile.SelectWithoutNotify();
    }
  });
  if (onClosed) OnPopupClosed.Subscribe(*this, std::move(onClosed));
}

void AvatarsPopup::OnAvatarSelected(const std::string& avatarId) {
  _selectedAvatarId = avatarId;
  for (const Ref<AvatarUI>& tile : _avatars) {
    // The tile with this id has marked itself already and must keep its mark.
    if (tile->AvatarId() != avatarId) tile->Unselect();
  }
}

void AvatarsPopup::ConfirmAvatarSelection() {
  // The id is still empty if there was no avatar to show; the button then just closes the popup.
  if (!_selectedAvatarId.empty()) {
    GameServicesManager::Instance().GetPlayerService().ChangeAvatar(_selectedAvatarId);
  }
  Close();
}

}  // namespace Brinehold

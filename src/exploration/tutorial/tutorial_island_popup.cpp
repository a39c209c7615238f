/*
 * Lays out a window with a picture, a title and one claim button, and keeps the callback handed to
 * ShowPopup until that button is tapped.
 */
#include "exploration/tutorial/tutorial_island_popup.h"

#include "exploration/hud/postcard.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float PictureHeight = 520;

}  // namespace

void TutorialIslandPopup::Build(Kit& ui) {
  BuildWindow(ui, "Island", [&] {
    ui.View<Postcard>(PictureHeight)->SetPicture(Sprite{"islands/palm"});
    ui.Label(Style::Display, "First Landing").Name("IslandNameText").AlignSelf(Ui::Align::Center);
    ui.Divider();
    ui.Button(Sprite{"icons/chest"}, "Claim", Tone::Go, ButtonSize::Large)
        .Name("ClaimRewardsButton")
        .OnClick(*this, &TutorialIslandPopup::ClaimRewards);
  });
  // With the close button off, the window cannot be left without running the callback.
  SetCloseButtonState(false);
}

void TutorialIslandPopup::ShowPopup(Engine::Action onClaimRewardsButtonClicked) {
  _OnClaimRewardsButtonClicked = std::move(onClaimRewardsButtonClicked);
}

void TutorialIslandPopup::ClaimRewards() {
  // The callback runs before the window closes; an empty one is skipped and the window still
  // closes.
  if (_OnClaimRewardsButtonClicked) _OnClaimRewardsButtonClicked();
  Close();
}

}  // namespace Brinehold

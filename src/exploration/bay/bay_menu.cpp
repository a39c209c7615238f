/*
 * Lays out the bay's panel and leave button, and slides them in and out. Build puts both off the
 * screen and locks the group; Show unlocks it when the slide ends, and Hide locks it before the
 * slide starts. Clicks are only passed on as events, for the owner to act on.
 */
#include "exploration/bay/bay_menu.h"

#include "engine/ui/tweens.h"
#include "exploration/map/map_overlay.h"
#include "shell/kit/kit.h"
#include "state/util/scenebit_extensions.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float MenuWidth = 560;
constexpr float SlideSeconds = 0.5f;
// Past the screen's edge, whatever notch it has.
constexpr Vec2 HiddenMenuOffset{-1.5f * MenuWidth, 0};
constexpr Vec2 HiddenLeaveOffset{0, -3 * Theme::LargeButtonHeight};
constexpr Vec2 InPlace{0, 0};

}  // namespace

void BayMenu::Build(Kit& ui) {
  Ui::Insets padding = Ui::Insets::All(Theme::ScreenMargin);
  // Keeps the controls above the strip at the bottom that the map's credit takes up.
  padding.Bottom += MapOverlay::CreditHeight;

  ui.SafeArea([&] {
      _leftMenu =
          ui.DarkPanel([&] {
              ui.IconLabel(Sprite{"icons/lighthouse"}, Style::Title, "Home Bay").AlignSelf(Ui::Align::Center);
              AddDesk(ui, Sprite{"icons/passengers"}, "Quests", OnQuestsClicked);
              AddDesk(ui, Sprite{"icons/delivery"}, "Deliveries", OnDeliveriesClicked);
              AddDesk(ui, Sprite{"icons/merchant"}, "Merchant", OnMerchantClicked);
            })
              .Name("LeftMenu")
              .Width(MenuWidth)
              .Gap(Theme::SmallGap)
              .AlignSelf(Ui::Align::Start, Ui::Align::End);
      _leaveButton = ui.Button(Sprite{"icons/helm"}, "Leave", Tone::Gold, ButtonSize::Large)
                         .AlignSelf(Ui::Align::End)
                         .OnClick(*this, [this] { OnLeaveClicked.Raise(); });
    }).Padding(padding);

  // The panel waits 1.5 * 560 = 840 units to the left of its place, and the button three button
  // heights below its own.
  _leftMenu->SetAnchoredPosition(HiddenMenuOffset);
  _leaveButton->SetAnchoredPosition(HiddenLeaveOffset);
  _uiCanvasGroup = ui.Self().With<Ui::CanvasGroup>();
  ScenebitExtensions::LockGroup(*_uiCanvasGroup);
}

// The event is captured by reference, so it must live as long as the button. The ones Build passes
// are members of this menu.
void BayMenu::AddDesk(Kit& ui, const Sprite& icon, std::string_view caption, Event<>& clicked) {
  ui.Button(icon, caption, Tone::Wood, ButtonSize::Large).OnClick(*this, [&clicked] { clicked.Raise(); });
}

void BayMenu::Show() {
  Tweens::AnchoredMove(*_leaveButton, InPlace, SlideSeconds).SetEase(Ease::OutBack);
  // Both slides last equally long, so the end of this one can unlock the whole group.
  Tweens::AnchoredMove(*_leftMenu, InPlace, SlideSeconds).SetEase(Ease::OutBack).OnComplete(*this, [this] {
    ScenebitExtensions::UnlockGroup(*_uiCanvasGroup);
  });
}

void BayMenu::Hide() {
  ScenebitExtensions::LockGroup(*_uiCanvasGroup);
  Tweens::AnchoredMove(*_leaveButton, HiddenLeaveOffset, SlideSeconds).SetEase(Ease::InBack);
  Tweens::AnchoredMove(*_leftMenu, HiddenMenuOffset, SlideSeconds).SetEase(Ease::InBack);
}

}  // namespace Brinehold

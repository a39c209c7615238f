/*
 * Builds the avatar slot, experience bar, purses and settings button on a canvas of its own, whose
 * place among the popups can change. PopupManager sends an order, or none, to SetSortingOrder,
 * which raises the canvas or returns it to its root's order and decides whether it takes taps.
 * Taps on the gems go through ShopButton::ShowShop, and the settings button opens its popup
 * through ShowSettings.
 */
#include "shell/hud/top_bar.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "shell/hud/currency_panel.h"
#include "shell/hud/experience_bar.h"
#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/sorting_order.h"
#include "shell/settings/settings_popup.h"
#include "shell/shop/shop_button.h"
#include "shell/shop/shop_popup.h"
#include "state/util/scene_index.h"

namespace Brinehold {
namespace {

// These are least widths: a short amount does not narrow a purse, while a long one may widen it.
constexpr float GoldPanelWidth = 220;
constexpr float GemsPanelWidth = 170;
constexpr float WidestExperienceBar = 420;
constexpr float ExperienceBarDrop = 31;  // Lines the bar up with the purses.

}  // namespace

void TopBar::Build(Kit& ui) {
  // Only described here; ui.Row(standing) below runs it, so that its parts land inside the safe
  // area.
  const auto standing = [&] {
    _avatarSlot = ui.Stack().Name("AvatarSlot");
    // The outer row takes the spare width while the bar within stops at 420, which keeps the
    // purses at the right end on a wide screen.
    ui.Row([&] { ui.View<ExperienceBar>().Grow().MaxWidth(WidestExperienceBar); })
        .Grow()
        .Margin({.Top = ExperienceBarDrop});
    ui.Row([&] {
        ui.View<CurrencyPanel>(CurrencyType::Gold).Name("GoldPanel").MinWidth(GoldPanelWidth);
        // The stack gives the tap a target at least TouchSize high, with the panel centred in it.
        ui.Stack(
              [&] { ui.View<CurrencyPanel>(CurrencyType::Gems).Name("GemsPanel").MinWidth(GemsPanelWidth); })
            .Name("BuyGemsButton")
            .MinHeight(Theme::TouchSize)
            .Align(Ui::Align::Center)
            .OnClick(*this, PlayTapFeedback)
            .OnClick(*this, &ShopButton::ShowShop);
        _settingsButton = ui.IconButton(Sprite{"icons/settings"}, Tone::Sea)
                              .Name("SettingsButton")
                              .OnClick(*this, &TopBar::ShowSettings);
      }).Gap(Theme::SmallGap);
  };
  _overlayCanvas = ui.ScreenCanvas(0, [&] {
    ui.SafeArea([&] {
        ui.Row(standing)
            .Gap(Theme::SmallGap)
            .Align(Ui::Align::Start)
            .AlignSelf(Ui::Align::Stretch, Ui::Align::Start);
      }).Padding(Theme::ScreenMargin);
  });
  _canvasGroup = _overlayCanvas->GetObject().GetOrAdd<Ui::CanvasGroup>();
  // Starts in the state without a popup; the subscription changes it from then on.
  SetSortingOrder(std::nullopt);
  PopupManager::OnPopupStateChanged.Subscribe(*this, &TopBar::SetSortingOrder);
}

// An empty order compares unequal to any value, so without a popup the bar takes taps.
void TopBar::SetSortingOrder(std::optional<int> order) {
  _overlayCanvas->SetOverrideSorting(order.has_value());
  _overlayCanvas->SetSortingOrder(order.value_or(_overlayCanvas->Root().SortingOrder()));
  // Over a reveal it is only to be looked at: whatever it opened would lie behind the chest.
  _canvasGroup->SetBlocksPointer(order != SortingOrder::TopBarWithRewardsView);
}

void TopBar::ShowShop() {
  PopupManager::Show<ShopPopup>([](ShopPopup& popup) { popup.ShowPopup(); });
}

// The map has started the receiver with the old GPS settings, so they cannot be changed there.
void TopBar::ShowSettings() {
  // True in every scene but Game. The popup's callback captures the result by value, so it does
  // not depend on this function's locals.
  const bool showGpsSettings = Engine::World::Get<Engine::Scenes>().ActiveIndex() != SceneIndex::Game;
  PopupManager::Show<SettingsPopup>([showGpsSettings](SettingsPopup& popup) { popup.Show(showGpsSettings); });
}

}  // namespace Brinehold

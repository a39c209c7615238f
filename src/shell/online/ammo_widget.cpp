/*
 * Shows the ship's ammunition and, when fewer than three shots are left, becomes a button that
 * refills it, free or for an advert. Each change of the count picks an offer, and the offer
 * decides which mark shows and whether taps count. The remaining time drives the countdown, which
 * turns an advert offer into a free one when it reaches zero.
 */
#include "shell/online/ammo_widget.h"

#include <algorithm>
#include <chrono>

#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"
#include "shell/online/ads_manager.h"
#include "shell/online/events_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/monetization_service.h"
#include "state/services/ship_service.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

constexpr int FewestShotsWithoutOffer = 3;

constexpr float CountWidth = 56;
constexpr float MarkSize = 76;
constexpr Slab::Form MarkForm{.Radius = 26, .Lip = 8, .IsGlossy = true};
constexpr float MarkIconSize = 50;
constexpr float BadgeSize = 52;
constexpr Engine::Vec2 BadgeOffset{22, 22};
constexpr Ui::Insets CountdownPadding{18, 6, 18, 10};

Ship& PlayerShip() { return GameServicesManager::Instance().GetShipService().GetShip(); }
MonetizationService& Monetizations() { return GameServicesManager::Instance().GetMonetizationService(); }

float SecondsUntilFreeRefill() {
  const DateTime lastRefill = Monetizations().GetMonetization().ShipAmmoLastAdWatchTime();
  // The minimum date means that no refill has been stamped yet, so there is nothing to wait for.
  if (lastRefill.IsMinValue()) return 0;
  const auto passed = static_cast<float>((DateTime::UtcNow() - lastRefill).TotalSeconds());
  // A clock that was turned back puts the stamp in the future, which must not make the wait longer.
  return std::clamp(AmmoWidget::WaitTimeInSeconds - passed, 0.0f, AmmoWidget::WaitTimeInSeconds);
}

// The bottom padding keeps the icon centred on the face rather than on the whole slab: 76 - 8
// leaves 68, so a 50 icon has 9 above and below. Marks start hidden until an offer is chosen.
Ui::Node<Slab> BuildMark(Kit& ui, const char* icon, Tone tone) {
  return ui.Stack([&] { ui.Icon(Sprite{icon}, MarkIconSize); })
      .Size(MarkSize)
      .Padding({.Bottom = MarkForm.Lip})
      .With<Slab>(Theme::ShadesOf(tone), MarkForm)
      .Hidden();
}

}  // namespace

// The countdown hangs below the count and takes its own room, so that it covers nothing beneath the widget.
void AmmoWidget::Build(Kit& ui) {
  // The widget itself is the button, so a tap on the countdown counts as well as one on the chip.
  _button = ui.Self().MinHeight(Theme::TouchSize).With<Ui::Button>().OnClick(*this, &AmmoWidget::OnClick);
  ui.Column([&] {
      const auto chip = ui.Chip(Sprite{"shop/cannonballs"});
      // The least width keeps the chip from changing size between short counts.
      _countTxt = Ui::Node<Ui::Label>{chip->Caption()}.Name("CountTxt").MinWidth(CountWidth);
      ui.Inside(chip.GetObject(), [&] {
        _plusImage = BuildMark(ui, "shapes/plus", Tone::Go).Name("PlusImage");
        _watchAdImage = BuildMark(ui, "icons/video", Tone::Sea).Name("WatchAdImage");
      });
      // Made as a child of the advert mark, so it disappears with it. That lets the badge be
      // switched by ad removal alone, whatever the offer is.
      _noAdsUI = Kit{*_watchAdImage}
                     .Icon(Sprite{"shop/no_ads"}, BadgeSize)
                     .Name("NoAdsUI")
                     .Anchor(Ui::Anchor::TopRight, BadgeOffset);

      _reloadingInText = ui.Column([&] {
                             ui.Label(Style::HudSmall, "Free reload in");
                             _countDownTxt = ui.Label(Style::HudSmall).Name("CountDownTxt");
                           })
                             .Padding(CountdownPadding)
                             .Background(Theme::Chip, Theme::Radius);
    })
      .Gap(Theme::SmallGap)
      .Align(Ui::Align::Start);
}

void AmmoWidget::Start() {
  Ammo& ammo = PlayerShip().GetAmmo();
  ammo.OnAmmoCountChanged.Subscribe(*this, &AmmoWidget::UpdateAmmoWidget);
  Monetizations().OnAdsRemoved.Subscribe(*this, [this] { _noAdsUI->SetActive(true); });
  // The event tells of changes, so the count at the start is put in by hand.
  UpdateAmmoWidget(ammo.AmmoCount());
}

void AmmoWidget::UpdateAmmoWidget(int count) {
  _countTxt->SetText(std::to_string(count));
  // Three shots show the plain count; two bring up the offer.
  count < FewestShotsWithoutOffer ? ShowIncreaseArea() : ShowCountArea();
}

void AmmoWidget::ShowCountArea() {
  // Cleared before ShowOffer, which reads it to decide whether the countdown is visible.
  _remainingTimeInSeconds = 0;
  ShowOffer(Offer::None);
}

void AmmoWidget::ShowIncreaseArea() {
  // In this placement the free refill is not considered, and an advert is the one offer.
  if (_placement == AmmoWidgetPlacement::Game) return ShowOffer(Offer::Advert);
  // Worked out afresh from the stored stamp, so the wait also passes while the game is closed, and
  // errors from counting frames do not pile up.
  _remainingTimeInSeconds = SecondsUntilFreeRefill();
  ShowOffer(_remainingTimeInSeconds > 0 ? Offer::Advert : Offer::Free);
}

void AmmoWidget::ShowOffer(Offer offer) {
  _offer = offer;
  _button->SetInteractable(offer != Offer::None);
  _plusImage->SetActive(offer == Offer::Free);
  _watchAdImage->SetActive(offer == Offer::Advert);
  _noAdsUI->SetActive(AreAdsRemoved());
  _reloadingInText->SetActive(_remainingTimeInSeconds > 0);
}

void AmmoWidget::UpdateCountdown() {
  if (_remainingTimeInSeconds <= 0) return;
  // The cast drops the fraction: 3725.9 seconds become 3725 and read 01:02:05.
  const std::chrono::hh_mm_ss left{std::chrono::seconds{static_cast<int64_t>(_remainingTimeInSeconds)}};
  _countDownTxt->SetText(
      fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));

  // The floor makes the end exactly zero, so the comparison below can be trusted. It succeeds
  // once, because the next call returns at the top.
  _remainingTimeInSeconds = std::max(_remainingTimeInSeconds - Engine::Time::Delta(), 0.0f);
  if (_remainingTimeInSeconds == 0) ShowOffer(Offer::Free);
}

void AmmoWidget::OnClick() {
  PlayTapFeedback();
  // The button cannot be pressed without an offer, so whatever is not free here is an advert.
  _offer == Offer::Free ? ReloadAmmo() : WatchAdToGetAmmoClick();
}

void AmmoWidget::WatchAdToGetAmmoClick() {
  // The callback captures no widget, so the refill still works if this one is gone when the advert
  // ends.
  AdsManager::Instance().TryToShowRewardedAd(Ads::ReloadAmmo, [] {
    ReloadAmmo();
    EventsManager::SendVideoAdEvent(Ads::ReloadAmmo);
  });
}

void AmmoWidget::ReloadAmmo() {
  // Every refill restarts the wait for the free one, including one earned by an advert.
  Monetizations().SetShipAmmoLastAdWatchTime(DateTime::UtcNow());
  PlayerShip().ReloadAmmo();
  GeneralServicesManager::Sounds().PlayCannonReloadSfx();
}

}  // namespace Brinehold

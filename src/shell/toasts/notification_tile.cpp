/*
 * Fills one chip with a toast's text and icon, pops it in, fades it out and hides the tile again.
 * ShowNotification starts a single tween sequence whose completion calls HideNotification, which
 * can also be called earlier. Build has to run first, since the others use the chip it makes.
 */
#include "shell/toasts/notification_tile.h"

#include "engine/tween/tweens.h"
#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr Ui::Insets Padding{20, 14, 20, 14};
constexpr float ArrivingScale = 0.6f;
constexpr float FadeSeconds = 0.2f;

}  // namespace

namespace Tweens = Engine::Tweens;

void NotificationTile::Build(Kit& ui) {
  _chip = ui.Chip().Padding(Padding).Untouchable();
  SetActive(false);
}

void NotificationTile::ShowNotification(NotificationInfo notificationInfo, Engine::Action onHide) {
  _onHide = [onHide = std::move(onHide), ownOnHide = std::move(notificationInfo.OnHide)] {
    if (onHide) onHide();
    if (ownOnHide) ownOnHide();
  };
  _chip->SetText(notificationInfo.Description);
  _chip->SetIcon(notificationInfo.Icon);
  SetActive(true);

  Engine::Object& chip = _chip->GetObject();
  Ui::CanvasGroup& group = *chip.Get<Ui::CanvasGroup>();
  chip.SetLocalScale(ArrivingScale);
  // The last toast's fade may have left the group at 0, which would keep this one invisible.
  group.SetAlpha(1);
  _hideTween.Kill();
  // The fade goes in at 2 - 0.2 = 1.8 seconds, so it ends on the two-second mark.
  _hideTween = Engine::Sequence{*this}
                   .Append(Tweens::Scale(chip, 1, Constants::QuarterOfSecond).SetEase(Engine::Ease::OutBack))
                   .Insert(Constants::TwoSeconds - FadeSeconds, Tweens::Fade(group, 0, FadeSeconds))
                   .IgnoreTimeScale()
                   .OnComplete(*this, &NotificationTile::HideNotification);
}

void NotificationTile::HideNotification() {
  _chip->SetIcon({});
  _chip->SetText({});
  SetActive(false);
  _hideTween.Kill();
  // Taken out of the field before it runs, so that a second hide does not repeat it and a callback
  // that shows the next toast can store a new one.
  if (const auto onHide = std::exchange(_onHide, nullptr)) onHide();
}

}  // namespace Brinehold

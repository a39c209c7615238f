/*
 * Shows a value as two bands in one groove, a coloured one over a pale one, with a floating number
 * for each change. UpdateBar moves one band at once and lets the other catch up after a delay,
 * then ShowChange floats the number. Initialize must come first: while the maximum is 0, every
 * value is clamped to 0.
 */
#include "shell/kit/health_bar.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float GrooveWidth = 7;
constexpr auto Underside = Color::Hex(0xD2D2D2);  // Multiplies the bar's colour.
constexpr float CatchUpDelay = 0.3f;
constexpr float CatchUpSeconds = 0.4f;
constexpr float FloatSeconds = 0.9f;
constexpr float FloatHeight = 60;
constexpr float ChangeTextScale = 1.7f;

}  // namespace

void HealthBar::Build(Kit& ui) {
  ui.Self().Size(Width, Height).Background(Theme::Navy, Ui::FullyRound).Untouchable();
  const Ui::ShapeStyle band{.Bottom = Underside, .Radius = Ui::FullyRound};
  _trail = ui.Shape(band).Tint(Theme::Paper).Fill(GrooveWidth);
  _fill = ui.Shape(band).Tint(_side == Side::Friend ? Theme::Lime : Theme::Coral).Fill(GrooveWidth);
  _changeText = ui.Label(Style::Hud).Anchor(Ui::Anchor::Top).Pivot(Ui::Anchor::Bottom).Scale(ChangeTextScale);
}

void HealthBar::Initialize(float maximum) {
  _value = _maximum = std::max(maximum, 0.0f);
  // A catch-up still under way would pull a band away from the full bar set below.
  _catchUp.Kill();
  _trail->SetFillAmount(Share());
  _fill->SetFillAmount(Share());
}

void HealthBar::UpdateBar(float value) {
  // Clamping comes first, so a hit counts for no more than was left: from 30, a value of -20 gives
  // 0 and a change of -30.
  const float before = std::exchange(_value, std::clamp(value, 0.0f, _maximum));
  if (_value == before) return;

  // The pale band is always the longer one: it lags behind damage and runs ahead of healing.
  const bool isDamage = _value < before;
  (isDamage ? _fill : _trail)->SetFillAmount(Share());
  // The band set just above is already at its new share, so ending an older catch-up leaves
  // neither band stranded.
  _catchUp.Kill();
  _catchUp = Tweens::Fill(isDamage ? *_trail : *_fill, Share(), CatchUpSeconds).SetDelay(CatchUpDelay);
  ShowChange(_value - before);
}

void HealthBar::ShowChange(float change) {
  // Two hits of -10 in quick succession read -20, while a +5 after them starts afresh. This must
  // be read before the Kill below ends the float.
  const bool addsUp = _floating.IsActive() && (change < 0) == (_shownChange < 0);
  _shownChange = addsUp ? _shownChange + change : change;
  _changeText->SetText(fmt::format("{:+}", RoundToInt(_shownChange)));
  _changeText->SetColor(change < 0 ? Theme::Gold : Theme::Lime);

  _floating.Kill();
  // Time runs linearly because rise and fade are eased apart: halfway, the text has risen 0.875 of
  // 60, or 52.5, and is still 0.94 opaque.
  _floating = Tweens::Value(*_changeText, 0, 1, FloatSeconds, [&text = *_changeText](float progress) {
                text.GetRect().SetAnchoredPosition({0, FloatHeight * Eased(Ease::OutCubic, progress)});
                text.SetAlpha(1 - Eased(Ease::InQuart, progress));
              }).SetEase(Ease::Linear);
  _floating.OnComplete(*this, [this] { _changeText->SetText({}); });
}

}  // namespace Brinehold

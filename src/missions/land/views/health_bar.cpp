/*
 * Draws the bar and keeps it in step with the unit's hit points. Assemble builds the layers once,
 * Initialize sets the maximum that UpdateTo divides by, and ShowSign works apart from both.
 */
#include "missions/land/views/health_bar.h"

#include "engine/ui/tweens.h"
#include "missions/land/views/world_label.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

const Vec2 BarSize{104, 30};
constexpr float Groove = 4;
constexpr float SignSize = 56;
constexpr float SignOverlap = 8;
constexpr float SignRim = 4;
constexpr float SignIconSize = 38;
constexpr float SignBob = 10;
constexpr float SignBobSeconds = 0.45f;
constexpr float DrainDelay = 0.25f;
constexpr float DrainSeconds = 0.4f;

}  // namespace

void HealthBar::Assemble() {
  Kit ui{GetObject()};
  const float radius = BarSize.y / 2;
  BuildWorldLabel(ui, [&] {
    ui.Stack([&] {
        // Added before the fill and so drawn beneath it; it shows only where the fill has already
        // shrunk.
        _loss = ui.Shape(Theme::Paper, radius).Fill(Groove);
        _fill = ui.Shape(_color, radius).Fill(Groove);
        _number = ui.Label(Style::HudSmall).Name("HitPointsText").Anchor(Ui::Anchor::Center);
        _sign = ui.Stack([&] { _signIcon = ui.Icon({}, SignIconSize).Anchor(Ui::Anchor::Center); })
                    .Size(SignSize)
                    .Anchor(Ui::Anchor::Left, {SignOverlap - SignSize, 0})
                    .Hidden()
                    .With<Ui::Shape>(Ui::ShapeStyle{
                        .Radius = SignSize / 2, .Border = SignRim, .BorderColor = Theme::White});
      })
        .Size(BarSize.x, BarSize.y)
        .Background(Theme::Navy, radius);
  });
  // Runs for as long as the bar lives, even while the sign is hidden.
  Tweens::AnchoredMoveY(_sign->GetRect(), SignBob, SignBobSeconds)
      .SetRelative()
      .SetEase(Ease::InOutSine)
      .SetLoops(Forever, LoopType::Yoyo);
}

void HealthBar::Initialize(int maximum) {
  // At least 1, so that UpdateTo never divides by zero.
  _maximum = std::max(maximum, 1);
  _number->SetText(std::to_string(maximum));
}

void HealthBar::UpdateTo(int value) {
  // Overkill shows as 0. With a maximum of 40, a value of 25 fills 0.625 of the bar.
  const int left = std::max(value, 0);
  const float share = static_cast<float>(left) / static_cast<float>(_maximum);
  _number->SetText(std::to_string(left));
  _fill->SetFillAmount(share);
  // A second blow during the drain replaces the old tween, so that two don't pull at the same
  // strip.
  Tweens::KillAll(*_loss);
  Tweens::Fill(*_loss, share, DrainSeconds).SetDelay(DrainDelay);
}

void HealthBar::ShowSign(const Sprite& icon, Color color) {
  _sign->SetActive(icon != Sprite{});
  _sign->SetColor(color);
  _signIcon->SetSprite(icon);
}

}  // namespace Brinehold

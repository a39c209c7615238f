/*
 * Builds the tag above a unit and keeps it current. Assemble lays out a health bar with a number
 * over it, a round sign at its left and an arrow above, all on one canvas in the world. The sign
 * and the arrow start hidden and bob from the start, so showing them later is just a matter of
 * switching them on.
 */
#include "missions/land/views/unit_tag.h"

#include "engine/ui/tweens.h"
#include "shell/camera/canvas_look_at.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

// 85 interface units make a metre, so the 130-unit bar is about 1.5 metres wide.
constexpr float MetresPerUnit = 1.0f / 85;
const Vec2 BarSize{130, 40};
constexpr float NumberScale = 1.2f;
constexpr float SignSize = 72;
constexpr float SignOverlap = 10;
constexpr float SignRim = 5;
constexpr float SignIconSize = 50;
constexpr float PointerSize = 92;
constexpr float PointerRim = 16;
constexpr float BobHeight = 12;
constexpr float BobSeconds = 0.45f;

void Bob(Ui::Rect& rect) {
  Tweens::AnchoredMoveY(rect, BobHeight, BobSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Forever, LoopType::Yoyo);
}

}  // namespace

void UnitTag::Assemble() {
  Kit ui{GetObject()};
  const auto parts = [&] {
    _healthBar = ui.View<HealthBar>(_side).Size(BarSize.x, BarSize.y);
    _number = ui.Label(Style::HudSmall).Name("HitPointsText").Anchor(Ui::Anchor::Center).Scale(NumberScale);
    BuildSign(ui);
    BuildPointer(ui);
  };
  ui.WorldCanvas(MetresPerUnit, parts).Pivot(Ui::Anchor::Bottom).With<CanvasLookAt>();
}

// The only part that catches a touch, which rises from it to the unit.
void UnitTag::BuildSign(Kit& ui) {
  const Ui::ShapeStyle disc{.Radius = Ui::FullyRound, .Border = SignRim, .BorderColor = Theme::White};
  _sign = ui.Stack([&] { _signIcon = ui.Icon({}, SignIconSize).Anchor(Ui::Anchor::Center); })
              .Size(SignSize)
              .Anchor(Ui::Anchor::Left, {SignOverlap - SignSize, 0})
              .Hidden()
              .With<Ui::Shape>(disc);
  Bob(_sign->GetRect());
}

void UnitTag::BuildPointer(Kit& ui) {
  const Sprite arrow{"shapes/pointer"};
  _pointer = ui.Stack([&] {
                 ui.Image(arrow).Tint(Theme::Navy);
                 // The gold arrow is inset by 16 on each side, 60 across inside 92, so the navy
                 // one behind shows as a rim.
                 ui.Image(arrow).Tint(Theme::Gold).Fill(PointerRim);
               })
                 .Name("Pointer")
                 .Size(PointerSize)
                 .Anchor(Ui::Anchor::Top)
                 .Pivot(Ui::Anchor::Bottom)
                 .Untouchable()
                 .Hidden();
  Bob(*_pointer->Get<Ui::Rect>());
}

void UnitTag::Initialize(int maximum) {
  _healthBar->Initialize(static_cast<float>(maximum));
  _number->SetText(std::to_string(maximum));
}

void UnitTag::UpdateHpBar(int hitPoints) {
  _healthBar->UpdateBar(static_cast<float>(hitPoints));
  // A blow may take more than the unit had left: at -3 the number still reads 0, while the bar is
  // given the raw value.
  _number->SetText(std::to_string(std::max(hitPoints, 0)));
}

void UnitTag::ShowSign(const Sprite& icon, Color color) {
  _sign->SetActive(icon != Sprite{});
  // Colours the disc behind the icon, not the icon itself.
  _sign->SetColor(color);
  _signIcon->SetSprite(icon);
}

}  // namespace Brinehold

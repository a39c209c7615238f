/*
 * Builds what is drawn over the battle and keeps it in step with the fight: the count of pirates
 * left, markers at the screen's edge for those out of sight, and the banner at the end. Build must
 * come first, as the other methods use the parts it stores. SeaBattleManager then sets the count
 * whenever its list changes and calls PointOut from its LateUpdate. The Skip button merely raises
 * an event, which the manager answers.
 */
#include "missions/sea/hud/sea_battle_hud.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "missions/sea/hud/sea_battle_tutorial.h"
#include "missions/sea/ships/mini_game_enemy_ship.h"
#include "shell/effects/sunburst.h"
#include "shell/kit/kit.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;
namespace Anchor = Ui::Anchor;

const Sprite Skull{"icons/skull"};
constexpr float IndicatorSize = 104;
constexpr Ui::ShapeStyle IndicatorDisc{
    .Top = Theme::Coral, .Radius = Ui::FullyRound, .Border = 7, .BorderColor = Theme::Paper};
constexpr float IndicatorIconSize = 76;
constexpr float CountIconSize = 96;
constexpr float CountPunch = 0.25f;
constexpr float PunchSeconds = 0.4f;

constexpr float HintSize = 150;
constexpr float HintIconSize = 96;
constexpr float HintGroundOpacity = 0.3f;
constexpr float HintOpacity = 0.75f;

constexpr float OutcomeRise = 280;  // Clear of the ship.
constexpr float OutcomeScale = 1.5f;
constexpr float OutcomeSeconds = 0.45f;
constexpr float SunburstSize = 420;

// A reminder of what a tap on that half of the screen does.
void BuildTurnHint(Kit& ui, const char* icon, Vec2 corner) {
  ui.Stack([&] { ui.Icon(Sprite{icon}, HintIconSize).Tint(Theme::White.WithAlpha(HintOpacity)); })
      .Size(HintSize)
      .Background(Theme::Navy.WithAlpha(HintGroundOpacity), Ui::FullyRound)
      .Anchor(corner);
}

Ref<Object> BuildOutcome(Kit& ui, std::string_view text, Color color, bool hasRays) {
  return ui
      .Panel([&] {
        if (hasRays) ui.View<Sunburst>(Theme::Gold, SunburstSize);
        ui.Label(Style::Banner, text).Tint(color);
      })
      .Anchor(Anchor::Center, {0, OutcomeRise})
      .Hidden();
}

void Reveal(Object& outcome) {
  outcome.SetActive(true);
  outcome.SetLocalScale(0);
  Tweens::Scale(outcome, OutcomeScale, OutcomeSeconds).SetEase(Ease::OutBack);
}

// From 0 to 1 on both axes. What is behind the camera is projected to the wrong side, and so mirrored.
Vec2 EdgePointOf(const Camera& camera, Vec3 position) {
  const Vec3 viewport = camera.WorldToViewport(position);
  // A point off to the right at (1.4, 0.3) becomes (1, 0.3). Were it behind the camera, the same
  // numbers would give (0, 0.7), on the opposite side.
  const Vec2 point = glm::clamp(Vec2{viewport}, 0.0f, 1.0f);
  return viewport.z < 0 ? 1.0f - point : point;
}

}  // namespace

void SeaBattleHud::Build(Kit& ui) {
  ui.SafeArea([&] {
    ui.Panel([&] {
        BuildTurnHint(ui, "icons/turn_left", Anchor::BottomLeft);
        BuildTurnHint(ui, "icons/turn_right", Anchor::BottomRight);
        BuildShipCount(ui);
        _indicatorArea = ui.Panel().Fill();
        _victory = BuildOutcome(ui, "Victory!", Theme::Gold, true);
        _defeat = BuildOutcome(ui, "Shipwrecked!", Theme::White, false);
      })
        .Fill(Theme::ScreenMargin)
        .Untouchable();
    // The button is built outside the untouchable panel, or it could not be tapped. This return
    // leaves only the safe area's contents, so the tutorial below is built in either case.
    if (!_canSkip) return;
    ui.Button("Skip", Tone::Wood).Anchor(Anchor::TopRight, Vec2{-Theme::ScreenMargin}).OnClick(*this, [this] {
      OnSkipRequested.Raise();
    });
  });
  _tutorial = ui.View<SeaBattleTutorial>();
}

void SeaBattleHud::BuildShipCount(Kit& ui) {
  _shipCount = ui.Row([&] {
                   ui.Icon(Skull, CountIconSize);
                   ui.Label(Style::Hud, "Pirates left");
                   _shipCountText = ui.Label(Style::Title).Name("ShipCountText").Tint(Theme::Gold);
                 })
                   .Gap(Theme::Gap)
                   .Padding({Theme::Gap, Theme::SmallGap, 2 * Theme::Gap, Theme::SmallGap})
                   .Background(Theme::Chip, Ui::FullyRound)
                   .Anchor(Anchor::TopLeft);
}

void SeaBattleHud::SetShipCount(size_t count) {
  _shipCountText->SetText(std::to_string(count));
  // Two pirates sunk in quick succession would otherwise have two tweens pulling at one scale.
  // Each punch starts afresh from 1.25.
  Tweens::KillAll(*_shipCount);
  _shipCount->SetLocalScale(1 + CountPunch);
  // The first count is set just before the tutorial may stop game time, and the punch must still
  // settle behind it.
  Tweens::Scale(*_shipCount, 1, PunchSeconds).SetEase(Ease::OutBack).IgnoreTimeScale();
}

// With its anchor at the bottom left and its pivot in the middle, a marker's anchored position is
// its centre, measured from that corner of the area. PointOut relies on this.
Ref<Ui::Rect> SeaBattleHud::AddIndicator() {
  Kit ui{*_indicatorArea};
  return ui.Stack([&] { ui.Icon(Skull, IndicatorIconSize); })
      .Name("EnemyShipIndicator")
      .Size(IndicatorSize)
      .Background(IndicatorDisc)
      .Anchor(Anchor::BottomLeft)
      .Pivot(Anchor::Center);
}

// Markers are kept between calls and belong to places in the list, not to pirates. When a pirate
// leaves the list, those after it move down a marker and the one left over is hidden.
void SeaBattleHud::PointOut(const std::vector<Ref<MiniGameEnemyShip>>& pirates) {
  while (_enemyShipIndicators.size() < pirates.size()) _enemyShipIndicators.push_back(AddIndicator());
  const Vec2 area = _indicatorArea->Size();
  const Vec2 count = _shipCount->Get<Ui::Rect>()->Size() + Theme::SmallGap;
  const Vec2 halfSize{IndicatorSize / 2};
  const Vec2 hint{HintSize + Theme::SmallGap};
  // Made once for all of the pirates: the camera's view is dear to work out.
  const Camera& camera = *Camera::Main();
  const View view = camera.GetView();
  for (size_t i = 0; i < _enemyShipIndicators.size(); ++i) {
    Ui::Rect& indicator = *_enemyShipIndicators[i];
    // The index is tested first, as there may be more markers than pirates. Listed pirates are
    // used unchecked, so a ship must leave the list before it is destroyed.
    indicator.SetActive(i < pirates.size() && !pirates[i]->IsInSight(view));
    if (!indicator.IsActive()) continue;
    const Vec2 edge = EdgePointOf(camera, pirates[i]->GetObject().Position()) * area;
    // Half a marker is kept clear on every side so that the whole disc shows. In an area of 1000
    // by 500, a pirate far to the right at half height is marked at (948, 250).
    Vec2 point = glm::clamp(edge, halfSize, area - halfSize);
    // It goes round the count, in the top left corner, and stands on the hints in the bottom ones.
    if (point.x < count.x + halfSize.x) point.y = std::min(point.y, area.y - count.y - halfSize.y);
    // This comes after the rule for the count, so where the left side is too low for both,
    // clearing the hint wins.
    if (point.x < hint.x + halfSize.x || point.x > area.x - hint.x - halfSize.x)
      point.y = std::max(point.y, hint.y + halfSize.y);
    indicator.SetAnchoredPosition(point);
  }
}

void SeaBattleHud::ShowVictory() {
  // Defeat may already be showing if the player went down just before the last pirate.
  // AnnounceDefeat shows no banner after a win, so victory stands in either order.
  _defeat->SetActive(false);
  Reveal(*_victory);
  GeneralServicesManager::Sounds().PlayRewardRevealSfx();
}

void SeaBattleHud::ShowDefeat() { Reveal(*_defeat); }

}  // namespace Brinehold

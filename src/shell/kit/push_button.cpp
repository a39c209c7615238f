/*
 * Builds a button as a slab with a row for icon and caption on top, and keeps its look in step
 * with the control's events. Presses go to FollowPress, which moves slab and row together, and
 * changes of interactability go to Recolor. The setters use refs that Build fills, so Build must
 * come first.
 */
#include "shell/kit/push_button.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"

namespace Brinehold {
namespace {

struct Metrics {
  float Height;
  float Lip;
  float Radius;
  float SidePadding;
  float IconSize;
  float FontSize;
};

// In the order of ButtonSize.
constexpr Metrics AllMetrics[] = {{88, 10, 30, 20, 52, 36},
                                  {Theme::ButtonHeight, 13, Theme::Radius, 28, 72, 46},
                                  {Theme::LargeButtonHeight, 15, 40, 40, 96, 56}};

constexpr float SinkShare = 0.75f;  // Of the lip.
constexpr float PressedScale = 0.97f;
constexpr float RiseSeconds = 0.22f;
constexpr float OutlineShade = 0.5f;

// The enumerator is the index, so a new ButtonSize needs its row at the same place in the table.
const Metrics& MetricsOf(ButtonSize size) { return AllMetrics[static_cast<size_t>(size)]; }

}  // namespace

void PushButton::Build(Kit& ui) {
  const Metrics& metrics = MetricsOf(_size);
  // A small button is easier to hit than it looks.
  const float reach = std::max(Theme::TouchSize - metrics.Height, 0.0f) / 2;
  // This comes to the larger of the metrics' height and TouchSize. The slab's margins give the
  // extra back, so the drawn button keeps its height.
  const float side = metrics.Height + 2 * reach;
  ui.Self().MinWidth(side).MinHeight(side);

  _slab = ui.Stack([&] {
              _face = ui.Row([&] {
                          _icon = ui.Image().Size(metrics.IconSize).Hidden();
                          _caption = ui.Label(Style::Button).Hidden();
                        })
                          .Gap(Theme::SmallGap)
                          .Justify(Ui::Align::Center);
            })
              .Padding({.Bottom = metrics.Lip})
              .Margin({.Top = reach, .Bottom = reach})
              .With<Slab>(_shades, Slab::Form{metrics.Radius, metrics.Lip, true});
  _caption->SetFontSize(metrics.FontSize);
  // Needs both the slab and the caption, so it follows their creation.
  Recolor();

  Clicked.Subscribe(*this, PlayTapFeedback);
  PressedChanged.Subscribe(*this, &PushButton::FollowPress);
  InteractableChanged.Subscribe(*this, &PushButton::Recolor);
}

void PushButton::SetText(std::string_view markup) {
  _caption->SetText(markup);
  _caption->SetActive(!markup.empty());
  // An icon alone gets no side padding, which would widen the button beyond its minimum.
  const float padding = markup.empty() ? 0 : MetricsOf(_size).SidePadding;
  _face->GetLayout()->SetPadding({.Left = padding, .Right = padding});
}

void PushButton::SetIcon(const Sprite& icon) {
  _icon->SetSprite(icon);
  _icon->SetActive(static_cast<bool>(icon));
}

void PushButton::SetShades(Theme::Shades shades) {
  _shades = shades;
  Recolor();
}

void PushButton::Recolor() {
  // The disabled shades are not stored, so _shades still holds the button's own when it is enabled
  // again.
  const Theme::Shades shades = IsInteractable() ? _shades : Theme::ShadesOf(Theme::Disabled);
  _slab->SetShades(shades);
  _caption->SetOutlineColor(Engine::Lerp(shades.Lip, Theme::Ink, OutlineShade));
}

// It goes down at once, as a key does, and springs back.
void PushButton::FollowPress(bool isPressed) {
  const auto show = [this](float depth) {
    // A full press of a Normal button sinks by 0.75 * 13 = 9.75.
    const float sink = depth * SinkShare * MetricsOf(_size).Lip;
    _slab->SetSink(sink);
    _slab->GetObject().SetLocalScale(Engine::LerpUnclamped(1.0f, PressedScale, depth));
    // The sink only changes where Slab paints its face. The row has to be moved by the same amount
    // to stay on it.
    _face->SetAnchoredPosition({0, -sink});
  };
  // A rise still running from the last release would otherwise go on overwriting the new depth.
  _rising.Kill();
  if (isPressed) {
    show(1);
  } else {
    // OutBack overshoots, so depth passes below 0 before it settles. That is why the scale uses
    // LerpUnclamped: it briefly exceeds 1. The rise also runs while game time is stopped.
    _rising = Engine::Tweens::Value(*this, 1, 0, RiseSeconds, show)
                  .SetEase(Engine::Ease::OutBack)
                  .IgnoreTimeScale();
  }
}

}  // namespace Brinehold

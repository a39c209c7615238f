/*
 * Builds a two-sided card, flies it by way of a middle spot to its destination, and turns it over
 * on the last leg. SetupCard fills it and puts it back at the start unturned, Show returns the
 * flight as a sequence, and HideCard resets it for another use. The turn itself is just a rotation
 * of _card: LateUpdate reads that rotation, shows the matching side, and calls Celebrate in the
 * frame in which the face comes up.
 */
#include "shell/rewards/card_view.h"

#include "engine/ui/tweens.h"
#include "shell/effects/sparkles.h"
#include "shell/effects/sunburst.h"
#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {
namespace {

using Engine::Color;
using Engine::Ease;
using Engine::Vec2;
namespace Tweens = Engine::Tweens;

constexpr Engine::Vec3 ShowRotation{0, 180, 0};
constexpr float LegSeconds = 0.5f;
constexpr float HoverSeconds = 0.25f;

constexpr Vec2 CardSize{420, 580};
constexpr float CardRadius = 44;
constexpr float Rim = 14;
constexpr float TrimInset = 30;
constexpr float TrimWidth = 5;
constexpr float PictureSize = 290;
constexpr Vec2 PictureOffset{0, 66};
constexpr float AmountHeight = 120;
constexpr float AmountFontSize = 76;

// The rarer the card, the wider its light and the more its sparks.
constexpr float CommonLight = 1000;
constexpr float LightPerRarity = 110;
constexpr int CommonSparks = 12;
constexpr int SparksPerRarity = 7;

Color Lighter(Color color) { return Engine::Lerp(color, Theme::White, 0.35f); }
Color Darker(Color color) { return Engine::Lerp(color, Theme::Navy, 0.45f); }

void BuildTrim(Kit& ui, Color color) {
  ui.Shape(
        {.Top = Engine::Colors::Clear, .Radius = CardRadius - Rim, .Border = TrimWidth, .BorderColor = color})
      .Fill(TrimInset);
}

}  // namespace

void CardView::Build(Kit& ui) {
  _rect = ui.Self().Size(CardSize.x, CardSize.y);
  const float light = CommonLight + LightPerRarity * static_cast<float>(_rarity);
  ui.View<Sunburst>(Lighter(CommonGameAssets::GetRarityColor(_rarity)), light).Anchor(Ui::Anchor::Center);
  _sparkles = ui.Add<Sparkles>().Fill();
  _card = ui.Stack([&] {
    BuildBack(ui);
    BuildFace(ui);
  });
}

void CardView::BuildBack(Kit& ui) {
  const Color color = CommonGameAssets::GetRarityColor(_rarity);
  _back = ui.Stack([&] {
              BuildTrim(ui, Theme::Gold);
              ui.Icon(Sprite{"icons/helm"}, PictureSize).Tint(Theme::Gold).Anchor(Ui::Anchor::Center);
            })
              .Background({.Top = color,
                           .Bottom = Darker(color),
                           .Radius = CardRadius,
                           .Border = Rim,
                           .BorderColor = Theme::Paper});
}

void CardView::BuildFace(Kit& ui) {
  const Color color = CommonGameAssets::GetRarityColor(_rarity);
  _face = ui.Stack([&] {
              BuildTrim(ui, Theme::White.WithAlpha(0.35f));
              ui.View<Sunburst>(Theme::White, CardSize.x).Anchor(Ui::Anchor::Center, PictureOffset);
              _icon = ui.Icon({}, PictureSize).Anchor(Ui::Anchor::Center, PictureOffset);
              ui.Stack([&] { _descText = ui.Label(Style::Hud); })
                  .Background(Theme::Chip, Theme::Radius)
                  .Padding(Theme::SmallGap)
                  .Height(AmountHeight)
                  .Margin(TrimInset + Rim)
                  .AlignSelf(Ui::Align::Stretch, Ui::Align::End);
            })
              .Background({.Top = Lighter(color),
                           .Bottom = color,
                           .Radius = CardRadius,
                           .Border = Rim,
                           .BorderColor = Theme::Paper})
              .Hidden();
  // The face starts half a turn round. When _card has spun by 180 degrees too, the two add up to
  // 360, and the picture and text read the right way instead of mirrored.
  _face->SetLocalRotation(Engine::Euler(ShowRotation));
  Engine::Text::TextStyle amount = Theme::TextStyleOf(Style::Hud);
  amount.Size = AmountFontSize;
  amount.MinSize = Theme::SmallestText;
  amount.MaxLines = 1;  // A long amount shrinks rather than break between its groups of digits.
  _descText->SetStyle(amount);
}

void CardView::SetupCard(std::string_view desc, const Sprite& icon, Vec2 initialSpot) {
  _descText->SetText(desc);
  _icon->SetSprite(icon);
  PutAt(initialSpot);
}

Engine::Sequence CardView::Show(Vec2 middle, Vec2 destination, const Engine::Tween& cardInfoTween,
                                Engine::Action onCompleted) {
  // The card arrives in the middle after 0.5 s, hovers until 0.75 s and lands at 1.25 s. It grows
  // to full size on the first leg, which counts on HideCard having left its scale at 0.
  return Engine::Sequence{*this}
      .AppendCallback([this] { SetActive(true); })
      .Append(Tweens::AnchoredMove(*_rect, middle, LegSeconds).SetEase(Ease::OutBack))
      .Join(Tweens::Scale(GetObject(), 1, LegSeconds))
      .AppendInterval(HoverSeconds)
      .Append(Tweens::AnchoredMove(*_rect, destination, LegSeconds).SetEase(Ease::OutBack))
      .Join(Tweens::Spin(*_card, ShowRotation, LegSeconds).SetEase(Ease::OutBack))
      .Join(cardInfoTween)
      .AppendCallback(std::move(onCompleted));
}

void CardView::HideCard(Vec2 initialSpot) {
  // Running tweens go first, as one that lived on could move or scale the card again after the
  // reset.
  Tweens::KillAll(*this);
  GetObject().SetLocalScale(0);
  PutAt(initialSpot);
  SetActive(false);
}

void CardView::PutAt(Vec2 spot) {
  _rect->SetAnchoredPosition(spot);
  _card->SetLocalRotation(Engine::NoRotation);
}

// The card's forward axis tells which side is seen: turned by 60 degrees its z is 0.5 and the back
// shows, by 120 degrees it is -0.5 and the face shows. An overshoot a little past 180 degrees
// stays negative, so the easing does not flip the card back.
void CardView::LateUpdate() {
  const bool isFaceUp = (_card->LocalRotation() * Engine::Axis::Forward).z < 0;
  // This has to be tested before the face is activated below; afterwards the frame of the change
  // could no longer be told from the ones that follow.
  if (isFaceUp && !_face->IsActive()) Celebrate();
  _face->SetActive(isFaceUp);
  _back->SetActive(!isFaceUp);
}

void CardView::Celebrate() {
  const Color tint = Lighter(CommonGameAssets::GetRarityColor(_rarity));
  // For a rarity value of 2 this makes 12 + 2 * 7 = 26 sparks, and the flow below gets 13.
  const int sparks = CommonSparks + SparksPerRarity * static_cast<int>(_rarity);
  _sparkles->Burst({.Tint = tint, .Size = 120, .Speed = 1100, .Radius = CardSize.x / 2}, sparks);
  _sparkles->Flow({.Speed = 160, .Radius = CardSize.x, .Drag = 0}, static_cast<float>(sparks) / 2);
}

}  // namespace Brinehold

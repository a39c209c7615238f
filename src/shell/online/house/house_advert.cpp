/*
 * Draws a full-screen poster with a close button and a progress bar, and counts down in unscaled
 * time, so a change of the game's time scale does not affect it. Play builds it on a canvas of its
 * own. Running out of time counts as watched, the close button as not watched, and both go through
 * End, which removes the canvas and then tells the caller.
 */
#include "shell/online/house/house_advert.h"

#include <fmt/core.h>

#include "shell/effects/sunburst.h"
#include "shell/kit/kit.h"
#include "shell/online/house/service_sheet.h"

namespace Brinehold {
namespace {

struct Poster {
  const char* Picture;
  const char* Headline;
  const char* Slogan;
};

constexpr Poster Posters[] = {
    {"ships/galleon", "Bigger is better", "More cannons. More cargo. More ship."},
    {"islands/palm", "Take a new street", "There is an island round every corner."},
    {"ships/pirate", "Mind the pirates", "A wise captain never sails empty."},
};

constexpr float PictureSize = 760;
constexpr float LightSize = 1700;
constexpr float BobHeight = 16;
constexpr float BobRadiansPerSecond = 2;
constexpr float ProgressHeight = 72;

}  // namespace

void HouseAdvert::Play(int number, bool isRewarded, Ending onEnded) {
  Kit{CreateServiceCanvas()}.View<HouseAdvert>(number, isRewarded, std::move(onEnded));
}

void HouseAdvert::Build(Kit& ui) {
  ui.Shape({.Top = Theme::Sea, .Bottom = Engine::Lerp(Theme::Navy, Theme::Sea, 0.3f)});
  ui.View<Sunburst>(Theme::Paper.WithAlpha(0.55f), LightSize).Anchor(Ui::Anchor::Center);
  ui.SafeArea([&] {
    ui.Column([&] {
        ui.Row([&] {
          ui.Chip(Sprite{"icons/video"}, "House advert");
          ui.Spacer();
          ui.IconButton(Sprite{"shapes/cross"}, Tone::Coral).Name("CloseAdvertButton").OnClick(*this, [this] {
            End(false);
          });
        });
        ui.Column([&] { BuildPoster(ui); }).Grow().Gap(Theme::Gap).Justify(Ui::Align::Center);
        _progress = ui.ProgressBar().Height(ProgressHeight);
      })
        .Padding(Theme::ScreenMargin)
        .Gap(Theme::Gap);
  });
}

void HouseAdvert::BuildPoster(Kit& ui) {
  // With three posters, numbers 0, 1 and 2 show each in turn and 3 starts again with the first.
  const Poster& poster = Posters[_number % std::size(Posters)];
  ui.Label(Style::Banner, poster.Headline);
  _picture = ui.Image(poster.Picture).Grow().MinHeight(0).MaxHeight(PictureSize);
  ui.Label(Style::Hud, poster.Slogan);
}

void HouseAdvert::Update() {
  _elapsed += Engine::Time::UnscaledDelta();
  // Returns at once, as the picture and the bar are being removed with the canvas.
  if (_elapsed >= Seconds) return End(true);
  _picture->SetAnchoredPosition({0, BobHeight * std::sin(_elapsed * BobRadiansPerSecond)});
  _progress->SetValue(_elapsed / Seconds);
  // Rounded up, so that 3.2 seconds into the 5 the remaining 1.8 are shown as 2, and the count
  // does not reach 0 while the advert is open.
  _progress->SetText(
      fmt::format("{} in {}", _isRewarded ? "Reward" : "Closes", std::ceil(Seconds - _elapsed)));
}

void HouseAdvert::End(bool wasWatched) {
  // The object can still receive a click or an update after Destroy. Without this test the ending
  // could be reported twice, and the second Close in HouseAds would find no showing.
  if (GetObject().IsDoomed()) return;
  Engine::Destroy(*GetObject().Parent());
  _onEnded(wasWatched);
}

}  // namespace Brinehold

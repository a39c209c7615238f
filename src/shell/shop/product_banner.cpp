/*
 * Layers a sunburst, the picture and sparkles on a seascape; Build has to run before SetPicture,
 * which writes to the image that Build creates.
 */
#include "shell/shop/product_banner.h"

#include "shell/effects/sparkles.h"
#include "shell/effects/sunburst.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

// The light's size as a multiple of the picture's: a picture of 300 gets a sunburst of 720.
constexpr float LightToPicture = 2.4f;
constexpr float TwinklesPerSecond = 2.5f;

}  // namespace

void ProductBanner::Build(Kit& ui) {
  const Sparkles::Style twinkle{.Size = 56, .Speed = 30, .Radius = _pictureSize * 0.7f};
  ui.Seascape([&] {
      ui.View<Sunburst>(Theme::White.WithAlpha(0.6f), _pictureSize * LightToPicture)
          .Anchor(Ui::Anchor::Center);
      _image = ui.Icon({}, _pictureSize);
      ui.Add<Sparkles>().Fill()->Flow(twinkle, TwinklesPerSecond);
    }).Padding(Theme::SmallGap);
}

void ProductBanner::SetPicture(const Sprite& picture) { _image->SetSprite(picture); }

}  // namespace Brinehold

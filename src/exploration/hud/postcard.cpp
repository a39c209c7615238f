/*
 * Draws a picture over slowly turning rays on a seascape of a given height. Build creates both
 * images, which SetPicture and Start then rely on.
 */
#include "exploration/hud/postcard.h"

#include "engine/tween/tweens.h"
#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float RaysSize = 1300;
constexpr Color RaysColor = Theme::White.WithAlpha(0.3f);
constexpr float RaysTurnSeconds = 90;
constexpr float BobHeight = 8;
constexpr float BobSeconds = 1.8f;

}  // namespace

void Postcard::Build(Kit& ui) {
  ui.Seascape([&] {
      _rays = ui.Image("shapes/rays").Size(RaysSize).Tint(RaysColor).Anchor(Ui::Anchor::Center);
      _picture = ui.Image().Name("Picture").Fill(Theme::SmallGap);
    }).Height(_height);
}

void Postcard::SetPicture(const Sprite& picture) { _picture->SetSprite(picture); }

void Postcard::Start() {
  // A full turn at constant speed ends where it began, so the loop has no visible seam; 360
  // degrees in 90 seconds is 4 degrees a second.
  Tweens::Spin(_rays->GetObject(), {0, 0, -360}, RaysTurnSeconds).SetEase(Ease::Linear).SetLoops(Forever);
  // Yoyo runs every second pass backwards, so one whole bob lasts 3.6 seconds.
  Tweens::AnchoredMoveY(_picture->GetRect(), BobHeight, BobSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Forever, LoopType::Yoyo);
}

}  // namespace Brinehold

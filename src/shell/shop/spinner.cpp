/*
 * Builds a chip with a waiting message and turns its icon every frame.
 */
#include "shell/shop/spinner.h"

#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float DegreesPerSecond = 180;

}  // namespace

void Spinner::Build(Kit& ui) {
  const auto chip = ui.Chip(Sprite{"icons/helm"}, "Waiting for the store")
                        .MinHeight(Theme::ButtonHeight)
                        .Padding(Theme::Gap, 0)
                        .AlignSelf(Ui::Align::Center);
  _wheel = chip->Icon().GetObject();
}

// Unscaled time keeps the wheel turning while the game is paused; a frame of 0.02 seconds turns it
// by 3.6 degrees.
void Spinner::Update() { _wheel->Rotate({0, 0, -DegreesPerSecond * Engine::Time::UnscaledDelta()}); }

}  // namespace Brinehold

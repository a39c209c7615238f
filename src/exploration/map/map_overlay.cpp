/*
 * Builds the map's credit, compass and optional steering, then shows or hides the controls each
 * frame and passes the camera's bearing and the stick's axes to the helm.
 */
#include "exploration/map/map_overlay.h"

#include "exploration/map/orbit_camera.h"
#include "exploration/map/steering_stick.h"
#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"

namespace Brinehold {

using namespace Engine;

namespace {

// Clear of the HUD's top bar and of its bottom row.
constexpr float CompassFromTop = 330;
constexpr float SteeringFromBottom = 240;
// The camera glides towards north by shares of what is left and may never land on exactly 0, so
// the compass already hides within a degree.
constexpr float NorthWithinDegrees = 1;

}  // namespace

MapOverlay::MapOverlay(OrbitCamera& camera, IHelm* helm) : _camera(camera), _helm(helm) {}

void MapOverlay::BuildCredit(Kit& ui) {
  ui.Label(Style::HudSmall, "© OpenStreetMap contributors")
      .Name("MapCredit")
      .Height(CreditHeight)
      .Anchor(Ui::Anchor::BottomRight);
}

void MapOverlay::Build(Kit& ui) {
  BuildCredit(ui);
  BuildCompass(ui);
  // Without a helm _steering and _stick stay null, which is why Update returns before it touches
  // them.
  if (_helm) BuildSteering(ui);
}

void MapOverlay::BuildCompass(Kit& ui) {
  _compassButton = ui.Stack([&] { _needle = ui.Image("map/compass_rose"); })
                       .Name("CompassButton")
                       .Size(Theme::ButtonHeight)
                       .Anchor(Ui::Anchor::TopRight, {0, -CompassFromTop})
                       .OnClick(*this, &MapOverlay::FaceNorth)
                       .Hidden();
}

void MapOverlay::BuildSteering(Kit& ui) {
  _steering = ui.Row([&] {
                  ui.Stack([&] { ui.Label(Style::HudSmall, "Steer by wheel or arrow keys"); })
                      .Name("SteeringHint")
                      .Padding(Theme::Gap, Theme::SmallGap)
                      .Background(Theme::Chip, Theme::Radius)
                      .Untouchable();
                  _stick = ui.View<SteeringStick>();
                })
                  .Gap(Theme::SmallGap)
                  .Align(Ui::Align::End)
                  .Anchor(Ui::Anchor::BottomRight, {0, SteeringFromBottom});
}

void MapOverlay::FaceNorth() {
  PlayTapFeedback();
  _camera->TurnTo(0);
}

// The controls step aside while another camera has the stage, as in a mini-game.
void MapOverlay::Update() {
  if (!_camera) return;
  const bool isOnMap = _camera->GetVirtualCamera().IsLive();
  const float bearing = _camera->Bearing();

  // DeltaAngle takes whole turns out: a bearing of 359.5 is half a degree from north and hides the
  // compass, 350 shows it.
  _compassButton->SetActive(isOnMap && std::abs(DeltaAngle(0, bearing)) > NorthWithinDegrees);
  if (_compassButton->IsActive()) _needle->SetLocalRotation(Euler(0, 0, bearing));

  if (!_helm) return;
  // Hiding the steering disables the stick, which zeroes its axes, so the helm gets no push from a
  // hidden control.
  _steering->SetActive(isOnMap);
  _helm->SetAhead(bearing);
  _helm->SetStick(_stick->Axes().x, _stick->Axes().y);
}

void MapOverlay::OnDisable() {
  // Update stops with this component, and without this the helm would keep the last push.
  if (_helm) _helm->SetStick(0, 0);
}

}  // namespace Brinehold

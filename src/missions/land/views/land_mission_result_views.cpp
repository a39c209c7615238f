/*
 * Builds and fills the two windows that can close a land battle: the tally of objectives and the
 * defeat notice. Both take their frame and return button from the shared base, which keeps the
 * controller given to Show, and the button uses it to end the mission. Build has to run before
 * Show, because Show writes into the labels, buttons and tile column that Build stored.
 */
#include "missions/land/views/land_mission_result_views.h"

#include "engine/tween/tweens.h"
#include "missions/land/land_mission_controller.h"
#include "missions/launch/mission_objective_tile.h"
#include "shell/kit/kit.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float CompletedWidth = 1460;
constexpr float SummaryWidth = 540;
constexpr float ButtonWidth = 400;
constexpr float StarSize = 150;
constexpr float StarDelay = 0.25f;
constexpr float StarSeconds = 0.4f;
constexpr float PictureHeight = 300;
constexpr float StormLight = 0.45f;  // How much of the sea shows through at the top.
constexpr float RaysSize = 620;
constexpr Color RaysColor = Theme::White.WithAlpha(0.35f);
constexpr float RaysTurnSeconds = 24;
constexpr float GraveSize = 250;

}  // namespace

WindowFrame& LandMissionResultView::BuildResultWindow(Kit& ui, std::string_view title,
                                                      const Action& contents) {
  WindowFrame& window = BuildWindow(ui, title, contents);
  // Hiding the frame's own close button leaves the way out to the buttons that the contents add.
  window.CloseButton().SetActive(false);
  return window;
}

Ref<PushButton> LandMissionResultView::BuildReturnButton(Kit& ui) {
  return ui.Button(Sprite{"icons/map"}, "Return")
      .Name("ReturnButton")
      .Width(ButtonWidth)
      .AlignSelf(Ui::Align::Center)
      .OnClick(*this, &LandMissionResultView::Return);
}

// Stores the controller before the window appears, since Return dereferences it without a check.
void LandMissionResultView::ShowFor(LandMissionController& controller) {
  _landMissionController = controller;
  ShowView();
}

// Takes the window down first, then passes control to the controller.
void LandMissionResultView::Return() {
  Close();
  _landMissionController->EndMission();
}

void LandMissionCompletedView::Build(Kit& ui) {
  WindowFrame& window = BuildResultWindow(ui, {}, [&] {
    ui.Row([&] {
        ui.Seascape([&] {
            Object& rays =
                ui.Image("shapes/rays").Size(RaysSize).Tint(RaysColor).Anchor(Ui::Anchor::Center).GetObject();
            // A full turn ends where it began, so the endless loop has no jump. Linear easing
            // keeps the speed even; another curve would slow the rays once per turn.
            Tweens::Spin(rays, {0, 0, -360}, RaysTurnSeconds).SetEase(Ease::Linear).SetLoops(Forever);
            ui.Column([&] {
                // Stays empty here; ShowStars fills it when the number of objectives is known.
                _stars = ui.Row().Justify(Ui::Align::Center);
                _missionText = ui.Label(Style::Banner).Name("MissionText");
              })
                .Gap(Theme::SmallGap)
                .Padding(Theme::Gap)
                .Justify(Ui::Align::Center);
          })
            .Width(SummaryWidth)
            .MinHeight(PictureHeight);
        _objectiveTiles =
            ui.Column().Name("ObjectivesContainer").Gap(Theme::SmallGap).Justify(Ui::Align::Center).Grow();
      })
        .Gap(Theme::Gap)
        .Align(Ui::Align::Stretch);
    ui.Row([&] {
        // Only hides the window. The mission is not ended, so the battle can go on and this view
        // can be shown again.
        _cancelButton = ui.Button(Sprite{"icons/swords"}, "Fight on")
                            .Name("CancelButton")
                            .Width(ButtonWidth)
                            .OnClick(*this, [this] { HideView(); });
        _returnButton = BuildReturnButton(ui);
      })
        .Gap(Theme::Gap)
        .Justify(Ui::Align::Center);
  });
  window.SetMaxWidth(CompletedWidth);
  _title = window.Title();
}

// The flag picks between two uses of one window. True asks whether to leave, with a cancel button
// and a coral return button; false announces a victory, with sound and vibration. The controller
// must already hold a mission.
void LandMissionCompletedView::Show(LandMissionController& controller, bool showCancelButton) {
  const IMission& mission = *controller.CurrentMission();
  _title->SetText(showCancelButton ? "Leave battle?" : "Victory!");
  _missionText->SetText(mission.MissionName());
  _cancelButton->SetActive(showCancelButton);
  _returnButton->SetTone(showCancelButton ? Tone::Coral : Tone::Go);

  // Counted while the tiles are being filled, so ShowStars has to come after. With three
  // objectives of which two are achieved, it receives 2 and 3 and draws two full stars and an
  // empty one.
  int earned = 0;
  _objectiveTiles.Show(controller.GetCurrentObjectivesData(),
                       [&](MissionObjectiveTile& tile, const MissionObjective& objective) {
                         const bool isAchieved = mission.IsObjectiveAchieved(objective.ObjectiveId);
                         tile.Setup(objective, isAchieved);
                         if (isAchieved) ++earned;
                       });
  ShowStars(earned, static_cast<int>(_objectiveTiles.Count()));
  ShowFor(controller);
  if (showCancelButton) return;
  GeneralServicesManager::Sounds().PlayRewardRevealSfx();
  GeneralServicesManager::Vibrix().PlaySuccessHaptic();
}

void LandMissionCompletedView::ShowStars(int earned, int total) {
  // The window may have been shown earlier in the same battle and cancelled; without this the new
  // stars would be added to the old ones.
  _stars->DestroyChildren();
  Kit ui{*_stars};
  for (int i = 0; i < total; ++i) {
    // Full stars come first whichever objectives earned them, so a star's place does not match a
    // tile's.
    const Sprite picture{i < earned ? "currency/star" : "currency/star_empty"};
    // Each star starts at scale zero and waits a quarter of a second longer than the one before.
    // Three stars start at 0.25, 0.5 and 0.75 seconds, and as each grows for 0.4, the last is done
    // at 1.15.
    Tweens::Scale(ui.Icon(picture, StarSize).Scale(0).GetObject(), 1, StarSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(StarDelay * static_cast<float>(i + 1));
  }
}

void LandMissionFailedView::Build(Kit& ui) {
  // The texts never change, so nothing built here is kept for Show.
  BuildResultWindow(ui, "Defeat", [&] {
    // The victory's sea under a storm.
    ui.Stack([&] { ui.Icon(Sprite{"icons/defeat"}, GraveSize).Anchor(Ui::Anchor::Center); })
        .Height(PictureHeight)
        .With<Ui::Shape>(Ui::ShapeStyle{.Top = Lerp(Theme::Navy, Theme::Sea, StormLight),
                                        .Bottom = Theme::Navy,
                                        .Radius = Theme::Radius});
    ui.Label(Style::Message, "Your landing party was driven back.\nHire more seekers and try again!");
    BuildReturnButton(ui);
  });
}

void LandMissionFailedView::Show(LandMissionController& controller) {
  ShowFor(controller);
  GeneralServicesManager::Sounds().PlayMiniGameStepFailSfx();
  GeneralServicesManager::Vibrix().PlayFailureHaptic();
}

}  // namespace Brinehold

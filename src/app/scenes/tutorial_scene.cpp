/*
 * Sets out a voyage from the ship to two islands and wires it to one TutorialSceneController. The
 * stage and the islands come first, then the parts that the controller is given, and last the HUD,
 * whose hint listens to the controller. Clicks on either indicator and the dropping of the anchor
 * all lead to the same ChangeState.
 */
#include "app/scenes/hud.h"
#include "app/scenes/map_stage.h"
#include "app/scenes/scenes.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/model_instance.h"
#include "exploration/map/map_overlay.h"
#include "exploration/player/player_controller.h"
#include "exploration/tutorial/tutorial_drop_anchor_button.h"
#include "exploration/tutorial/tutorial_hint.h"
#include "exploration/tutorial/tutorial_indicator.h"
#include "exploration/tutorial/tutorial_scene_controller.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"

namespace Brinehold {
namespace {

using namespace Engine;
using CameraPlace = TutorialSceneController::CameraPlace;

// The ship lies at the origin.
const Vec3 FirstIsland{34, 0, 125};
const Vec3 TradeIsland{-70, 0, 330};

constexpr float FieldOfView = 45;
const CameraPlace OnTheShip{{0, 180, -245}, {0, 0, 0}};
// A position alone, without the target that the other places carry.
const Vec3 OverFirstIsland{18, 270, -295};
// Both points move with the island: the camera stands at (-70, 190, 70) and looks at (-70, 20,
// 330).
const CameraPlace OnTradeIsland{TradeIsland + Vec3{0, 190, -260}, TradeIsland + Vec3{0, 20, 0}};
const CameraPlace OverTheVoyage{{-12, 400, -330}, {-12, 0, 205}};

constexpr float OverlayAlpha = 0.3f;

// The island is left inactive, so it stays out of the scene until something activates it.
Object& SpawnSunkenIsland(const std::string& address, Vec3 position) {
  Object& island = SpawnModel(address);
  island.Add<Animator>();
  island.SetPosition(position);
  island.SetActive(false);
  return island;
}

TutorialIndicator& SpawnIndicator(Object& ship, Vec3 position) {
  auto& indicator = Spawn<TutorialIndicator>(nullptr, ship);
  indicator.GetObject().SetPosition(position);
  return indicator;
}

Object& SpawnCamera() {
  auto& camera = Spawn<VirtualCamera>();
  camera.FieldOfView = FieldOfView;
  // Starts at the first of the camera places, so the tutorial opens with the ship in view.
  camera.GetObject().SetPosition(OnTheShip.Position);
  camera.GetObject().LookAt(OnTheShip.Target);
  return camera.GetObject();
}

}  // namespace

void BuildTutorialScene(const AppOptions& /*options*/) {
  PlayerController& player = BuildMapStage();
  const std::vector<Ref<Object>> islands{SpawnSunkenIsland("islands/palm", FirstIsland),
                                         SpawnSunkenIsland("islands/village", TradeIsland)};

  Kit ui;
  // The initialisers run in the order written. The overlay sorts one below SortingOrder::Hud, so
  // it dims what lies under that layer and not the layer itself.
  const TutorialSceneController::Parts parts{
      .Player = player,
      .VirtualCamera = SpawnCamera(),
      .CameraPos1 = OverFirstIsland,
      .CameraPos2 = OnTradeIsland,
      .CameraPos3 = OverTheVoyage,
      .Overlay =
          ui.ScreenCanvas(SortingOrder::Hud - 1, [&] { ui.Shape(Theme::Dim.WithAlpha(OverlayAlpha)); }),
      .Island1TutorialIndicator = SpawnIndicator(player.GetObject(), FirstIsland),
      .Island2TutorialIndicator = SpawnIndicator(player.GetObject(), TradeIsland)};
  auto& tutorial = Spawn<TutorialSceneController>(nullptr, parts);
  parts.Island1TutorialIndicator->OnClicked.Subscribe(tutorial, &TutorialSceneController::ChangeState);
  parts.Island2TutorialIndicator->OnClicked.Subscribe(tutorial, &TutorialSceneController::ChangeState);

  // Comes after the controller is spawned, because the hint and the anchor button are both
  // connected to it here.
  BuildHud(ui, [&] {
    // Inside the HUD's margins, where the map puts it.
    ui.Stack([&] { MapOverlay::BuildCredit(ui); });
    const auto hint = ui.View<TutorialHint>().AlignSelf(Ui::Align::Center, Ui::Align::Start);
    tutorial.OnHintChanged.Subscribe(*hint, &TutorialHint::Say);
    // The bottom margin equals the credit's height, which keeps the button clear of it.
    ui.View<TutorialDropAnchorButton>(player, islands)
        .AlignSelf(Ui::Align::Center, Ui::Align::End)
        .Margin({.Bottom = MapOverlay::CreditHeight})
        ->OnDropped.Subscribe(tutorial, &TutorialSceneController::ChangeState);
  });
}

}  // namespace Brinehold

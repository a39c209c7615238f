/*
 * Conducts one round of fishing. Set builds the rod, the hooked fish, a shoal for show and a
 * camera under one scaled object at the ship's place, and Begin follows shortly after with the
 * camera's priority and the HUD. From then on the fish drives the round by its events: OnReeledIn
 * answers each tap, and a catch or an escape leads to Finish. That hands control back to the
 * player, and the object destroys itself when its camera is no longer live.
 */
#include "exploration/mini_games/fishing/fishing_game_controller.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "exploration/activities/fishing_spot.h"
#include "exploration/mini_games/fishing/fish.h"
#include "exploration/mini_games/fishing/fish_rod_position_controller.h"
#include "exploration/mini_games/fishing/free_swimming.h"
#include "exploration/mini_games/fishing/sea_control.h"
#include "exploration/mini_games/mini_game_hud.h"
#include "exploration/mini_games/mini_game_stage.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "exploration/player/player_controller.h"
#include "exploration/player/player_ship.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"
#include "state/data/activity_presets.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr int Layer = HelmforgeConstants::Layers::MiniGameView;
constexpr float Scale = PlayerShip::MapScale;

constexpr float CameraDelaySeconds = 0.1f;
constexpr int CameraPriority = 25;
const Vec3 CameraOffset{24, 18, 0};
const Vec3 CameraAngles{31, -90, 0};
constexpr float CameraDamping = 3;  // It trails the fish, so that the thumb has to chase it.
constexpr float CatchFieldOfView = 36;
constexpr float CatchZoomSeconds = 1;

const Vec3 RodAngles{-38, 125, 0};
constexpr float RodScale = 2.7f;
const Vec3 RodJerk{-16, 0, 0};
constexpr float JerkSeconds = 0.3f;

constexpr int ShoalSize = 7;
constexpr float ShoalRadius = 11;
constexpr float ShoalFishScale = 1.5f;
// Speeds and distances here are in world units, unlike the local positions below, so they are
// multiplied by Scale by hand.
constexpr FreeSwimming::Settings Wandering{.MaxSpeed = 3 * Scale,
                                           .MinSpeed = Scale,
                                           .AvoidanceDistance = 2 * Scale,
                                           .ObstacleLayer = MaskOf(Layer),
                                           .TargetProximityThreshold = 2 * Scale};

const Vec2 ProgressOffset{0, 250};
constexpr float ProgressWidth = 760;
constexpr float ProgressIconSize = 104;
constexpr float ProgressRate = 12;

}  // namespace

void FishingGameController::Set(FishingSpot& activity, PlayerController& playerController) {
  _activity = activity;
  // Kept apart from the activity, which may be gone by the time Finish needs the preset. The
  // preset itself must outlive the game.
  _preset = &activity.ActivityPreset();
  _playerController = playerController;
  playerController.OnMiniGameStarted(SpotDistance);
  playerController.GetPlayerShip().SetColliderActive(false);
  MiniGameStage::ClearView();

  GetObject().SetLayer(Layer);
  // The object is placed, turned and scaled before anything is built under it. The rod and the
  // fish get world positions, which a later move of their parent would shift.
  GetObject().SetPosition(playerController.GetObject().Position());
  GetObject().SetRotation(playerController.GetObject().Rotation());
  GetObject().SetLocalScale(Scale);

  // The rod is built first, as its tip is the point where the fish's line starts.
  _fish = Spawn<Fish>(&GetObject(), BuildRod());
  _fish->GetObject().SetPosition(playerController.GetMiniGameStage().ActivitySpot().Position());
  _fish->OnReeledIn.Subscribe(*this, &FishingGameController::OnReeledIn);
  _fish->OnFishCaught.Subscribe(*this, [this] { Finish(true); });
  _fish->OnFishUncaught.Subscribe(*this, [this] { Finish(false); });
  BuildShoal();
  BuildCamera();
  // Counts unscaled time, so the round begins even while the game's time is slowed or stopped.
  Tweens::DelayedCall(*this, CameraDelaySeconds, [this] { Begin(); }).IgnoreTimeScale();
}

// Returns its tip.
Object& FishingGameController::BuildRod() {
  _fishingRod = SpawnModel("props/rod", &GetObject());
  // The player's object must have a FishRodPositionController among its children, for the rod is
  // held where that says.
  _fishingRod->SetPosition(
      _playerController->GetObject().GetInChildren<FishRodPositionController>()->GetFishingRodPosition());
  _fishingRod->SetLocalRotation(Euler(RodAngles));
  _fishingRod->SetLocalScale(RodScale);
  _fishingRod->Add<Animator>().Play("Reel");
  return *_fishingRod->Find("Tip");
}

// Dim shapes, which nobody takes for the fish on the hook.
void FishingGameController::BuildShoal() {
  auto& sea = Spawn<SeaControl>(&GetObject(), ShoalRadius * Scale, 0.0f);
  // The middle of the shoal lies half its radius, 5.5, nearer to the ship than the spot. This
  // position is local and grows with the object's Scale, while the radius above is passed already
  // scaled.
  sea.GetObject().SetLocalPosition({SpotDistance - ShoalRadius / 2, 0, 0});
  for (int i = 0; i < ShoalSize; ++i) {
    Object& fish = SpawnModel("fish/mackerel", &sea.GetObject());
    fish.SetPosition(sea.GetRandomPoint());
    fish.SetLocalScale(ShoalFishScale);
    fish.Get<MeshRenderer>()->Flash = Theme::Sea.WithAlpha(0.4f);
    fish.Add<Animator>();
    fish.Add<FreeSwimming>(sea, Wandering);
  }
}

void FishingGameController::BuildCamera() {
  _fishingCamera = Spawn<VirtualCamera>(&GetObject());
  _fishingCamera->Priority = 0;
  _fishingCamera->GetObject().SetLocalRotation(Euler(CameraAngles));
  _fishingCamera->Follow = _fish->GetObject();
  // The offset is turned and scaled by hand to match the object. It puts the camera 24 beyond the
  // fish and 18 above it, looking back at the ship. The fish is then about 37 degrees below the
  // horizon and the view tilts only 31, so the fish sits a little under the middle and leaves room
  // for the ship.
  _fishingCamera->FollowOffset = GetObject().Rotation() * CameraOffset * Scale;
  _fishingCamera->FollowDamping = CameraDamping;
}

void FishingGameController::BuildHud() {
  Kit ui;
  _hud = ui.ScreenCanvas(SortingOrder::MiniGame,
                         [&] {
                           ui.SafeArea([&] {
                             ui.Row([&] {
                                 ui.Icon(Sprite{"activities/fishing_spot"}, ProgressIconSize);
                                 // The bar fills from the fish's icon towards the ship's, as the
                                 // fish itself comes in.
                                 _progress = ui.ProgressBar().Grow();
                                 ui.Icon(Sprite{"icons/ship"}, ProgressIconSize);
                               })
                                 .Gap(Theme::SmallGap)
                                 .Width(ProgressWidth)
                                 .Anchor(Ui::Anchor::Bottom, ProgressOffset);
                             MiniGameHud::BuildPrompt(ui, "Tap the fish to reel it in");
                           });
                         })
             .Name("FishingHud")
             .Untouchable();
  _progress->SetValue(0);
}

void FishingGameController::Begin() {
  MiniGamesManager::InvokeMiniGameStateChanged(true);
  // The camera has waited at priority 0 until now. Finish puts it back there to give up the view.
  _fishingCamera->Priority = CameraPriority;
  BuildHud();
}

void FishingGameController::Update() {
  // There is no bar before Begin has built the HUD, nor after the HUD is destroyed.
  if (!_progress) return;
  const FishingLine& line = _fish->Line();
  // The ends are swapped, so a shorter line means more progress: 0 at MaxLength and 1 at
  // LandingLength. Were these 20 and 5, a length of 8 would give 12 / 15 = 0.8.
  const float share = InverseLerp(FishingLine::MaxLength, FishingLine::LandingLength, line.Length());
  // Closes part of the gap each frame, a fifth of it at 60 frames a second, so that a tap does not
  // make the bar jump.
  _progress->SetValue(Lerp(_progress->Fill().FillAmount(), share, ProgressRate * Time::Delta()));
}

void FishingGameController::OnReeledIn() {
  GeneralServicesManager::Sounds().PlayCannonMissSfx();
  GeneralServicesManager::Vibrix().PlayMediumImpactHaptic();
  // Quick taps interrupt the jerk before. Without the reset to the resting angles, each punch
  // would start from a bent rod and the error would add up.
  Tweens::KillAll(*_fishingRod);
  _fishingRod->SetLocalRotation(Euler(RodAngles));
  Tweens::PunchRotation(*_fishingRod, RodJerk, JerkSeconds);
  if (!_fish->Line().IsFishCaught()) return;

  Destroy(_hud);
  // The zoom takes one second and the fish's landing two, so the close view is reached before the
  // catch leads to Finish.
  Tweens::Value(*this, _fishingCamera->FieldOfView, CatchFieldOfView, CatchZoomSeconds,
                [this](float degrees) { _fishingCamera->FieldOfView = degrees; });
  GeneralServicesManager::Sounds().PlayMiniGameStepSuccessSfx();
  MiniGameHud::AnnounceWin("Caught!");
}

void FishingGameController::Finish(bool isCaught) {
  // The spot is told of a loss as well as of a catch, if it still exists.
  if (_activity) _activity->ActivityCompleted();
  // After a catch the HUD went with the last tap; this is for the fish that got away.
  Destroy(_hud);
  _fishingCamera->Priority = 0;
  // From here the player gets back what Set and Begin took: control, the ship's collider and the
  // announced state. A step added there needs its counterpart here.
  _playerController->OnMiniGameFinished();
  _playerController->GetPlayerShip().SetColliderActive(true);
  MiniGamesManager::InvokeMiniGameStateChanged(false);

  if (isCaught) {
    FishingSpot::OnFishingSuccess(*_preset);
  } else {
    GeneralServicesManager::Sounds().PlayMiniGameStepFailSfx();
    MiniGameHud::AnnounceLoss("It got away!");
  }
  StartRoutine(LeaveAfterCamera());
}

// The camera is a child of this object. Destroying it as soon as its priority drops would cut the
// view off while it is still live, and take the escaping fish along.
Routine FishingGameController::LeaveAfterCamera() {
  while (_fishingCamera->IsLive()) co_await NextFrame{};
  Destroy(GetObject());
}

}  // namespace Brinehold

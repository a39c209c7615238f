/*
 * Prepares the place beside the ship where a game is played, and gives the scene back afterwards.
 * Assemble builds the spot, the veil and the camera once and leaves them switched off.
 * StartMiniGame and FinishMiniGame are a pair around each game: the first swaps the main camera's
 * touch mask and keeps the old one, the second restores it, so a second start without a finish
 * between would store the game's own mask as the usual one.
 */
#include "exploration/mini_games/mini_game_stage.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "exploration/player/player_ship.h"
#include "shell/camera/blendview_camera_controller.h"
#include "shell/kit/theme.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

namespace Layers = HelmforgeConstants::Layers;

constexpr LayerMask VisibleLayers = MaskOf(Layers::Default, Layers::PlayerShip, Layers::MiniGameView);
constexpr float MaskSeconds = 1;
constexpr float MaskOpacity = 0.55f;
const Vec3 CameraOffset{2.2f, 5.6f, -15};
const Vec3 AimOffset{0, -0.1f, 0};
constexpr float CameraDamping = 0.6f;

BlendviewCameraController& Cameras() { return *FindFirst<BlendviewCameraController>(); }

}  // namespace

void MiniGameStage::Assemble() {
  SetActive(false);
  GetObject().SetLayer(Layers::MiniGameView);
  GetObject().SetLocalScale(PlayerShip::MapScale);

  _activitySpot = GetObject().CreateChild("ActivitySpot");
  // The spot lies along the stage's right axis and looks back along it, so whatever moves forward
  // in the spot's space comes closer to the ship.
  _activitySpot->SetLocalRotation(LookRotation(-Axis::Right));

  _mask = _activitySpot->CreateChild("Mask");
  _mask->SetLocalScale(0);
  // A ring turned inside out is a disc that fades toward its rim.
  _mask->Add<MeshRenderer>(std::make_shared<Mesh>(MeshShapes::Ring(1, 0, MeshShapes::Round, 0)),
                           Material::Mark(Theme::Sea.WithAlpha(MaskOpacity)));

  _cam = Spawn<VirtualCamera>(&GetObject());
  _cam->Priority = 0;
  _cam->FollowSpace = VirtualCamera::OffsetSpace::Heading;
  // The camera's offsets are written in the ship's metres, so they are multiplied by the same
  // scale that the stage object was given above.
  _cam->FollowOffset = CameraOffset * PlayerShip::MapScale;
  _cam->LookAtOffset = AimOffset * PlayerShip::MapScale;
  _cam->FollowDamping = CameraDamping;
}

void MiniGameStage::StartMiniGame(float spotDistance) {
  _activitySpot->SetLocalPosition({spotDistance, 0, 0});
  SetActive(true);
  Tweens::Scale(*_mask, MaskScale, MaskSeconds);
  _usualTouchMask = std::exchange(Camera::Main()->TouchMask, MaskOf(Layers::MiniGameView));
}

void MiniGameStage::SwitchToMiniGameCamera(Object& target, Action onCameraBlendCompleted) {
  Cameras().SwitchToCamera(*_cam, target, std::move(onCameraBlendCompleted), VisibleLayers, true);
  // Comes after the switch, which is what receives the new target. Without it the damping would
  // let the camera drift into place.
  _cam->Snap();
}

void MiniGameStage::ClearView() { Cameras().SwitchLayersRenderedByCamera(VisibleLayers); }

void MiniGameStage::FinishMiniGame() {
  Camera::Main()->TouchMask = _usualTouchMask;
  Cameras().SwitchToMainCamera();
  // A game may end within the second that the veil takes to grow. A tween left running would
  // overwrite the zero scale set next.
  Tweens::KillAll(*_mask);
  _mask->SetLocalScale(0);
  SetActive(false);
}

}  // namespace Brinehold

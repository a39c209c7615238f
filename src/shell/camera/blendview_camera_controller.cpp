/*
 * Switches the view between the scene's main camera and one other virtual camera by changing their
 * priorities. Each switch releases the previous other camera, tells the listeners at once and, if
 * asked, runs a callback when the blend is over. The cameras are looked up on first need, and one
 * pending callback is shared by all switches.
 */
#include "shell/camera/blendview_camera_controller.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr int MainCameraPriority = 20;
constexpr int OtherCameraPriority = 10;
constexpr int RestingPriority = 0;

}  // namespace

// A component that starts earlier may already ask for a switch.
void BlendviewCameraController::FindCameras() {
  // The main camera is found once; having it means that the lookup is done.
  if (_mainSceneCamera) return;
  _camera = Engine::Camera::Main();
  _blendviewBrain = _camera->GetObject().Get<Engine::CameraBrain>();
  _mainSceneCamera = Engine::FindWithTag(SceneCameraTag)->Get<Engine::VirtualCamera>();
  _mainSceneCamera->Priority = MainCameraPriority;
}

void BlendviewCameraController::SwitchToCamera(Engine::VirtualCamera& virtualCamera,
                                               Engine::Ref<Engine::Object> target,
                                               Engine::Action onCameraBlendCompleted,
                                               std::optional<Engine::LayerMask> visibleLayers,
                                               bool followTarget) {
  FindCameras();
  if (visibleLayers) SwitchLayersRenderedByCamera(*visibleLayers);
  // Must come before the new camera is stored and raised. If the same camera is chosen twice, a
  // later release would lower it again.
  ReleaseOtherCamera();
  // At its usual 20 the main camera would still outrank the other one's 10.
  _mainSceneCamera->Priority = RestingPriority;
  _otherCamera = virtualCamera;
  virtualCamera.LookAt = target;
  if (followTarget) virtualCamera.Follow = target;
  virtualCamera.Priority = OtherCameraPriority;
  FinishSwitch(false, std::move(onCameraBlendCompleted));
}

void BlendviewCameraController::SwitchToMainCamera(Engine::Action onCameraBlendCompleted) {
  // Also finds the cameras, which the next line relies on.
  SwitchLayersRenderedByCamera(Engine::AllLayers);
  _mainSceneCamera->Priority = MainCameraPriority;
  ReleaseOtherCamera();
  FinishSwitch(true, std::move(onCameraBlendCompleted));
}

void BlendviewCameraController::SwitchLayersRenderedByCamera(Engine::LayerMask layers) {
  FindCameras();
  _camera->CullingMask = layers;
}

void BlendviewCameraController::ReleaseOtherCamera() {
  if (const auto other = std::exchange(_otherCamera, nullptr)) {
    other->Priority = RestingPriority;
    other->LookAt = nullptr;
  }
}

void BlendviewCameraController::FinishSwitch(bool isMainCameraLive, Engine::Action onCameraBlendCompleted) {
  // Replaces a callback still waiting from an earlier switch, which then never runs, even if the
  // new one is empty.
  _onCameraBlendCompleted = std::move(onCameraBlendCompleted);
  OnMainCameraStateChanged.Raise(isMainCameraLive);
  if (_onCameraBlendCompleted) StartRoutine(WaitForBlend());
}

Engine::Routine BlendviewCameraController::WaitForBlend() {
  // Gives the brain time to begin the blend; otherwise the loop below could end before it has
  // started.
  co_await Constants::QuarterOfSecondInterval;
  while (_blendviewBrain->IsBlending()) co_await Engine::NextFrame{};
  // The field is emptied before the call, so a callback that starts another switch can store its
  // own without losing it.
  if (const auto onCompleted = std::exchange(_onCameraBlendCompleted, nullptr)) onCompleted();
}

}  // namespace Brinehold

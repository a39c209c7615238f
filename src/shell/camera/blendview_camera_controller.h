#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace Engine

namespace Brinehold {

// Takes the view from the scene's own virtual camera to another one, and back.
class BlendviewCameraController final : public Engine::Component {
 public:
  // Of the object with the scene's own virtual camera.
  static constexpr char SceneCameraTag[] = "SceneCamera";

  // The callback runs once the view has arrived. A later switch drops that of an earlier one.
  void SwitchToCamera(Engine::VirtualCamera& virtualCamera, Engine::Ref<Engine::Object> target,
                      Engine::Action onCameraBlendCompleted = {},
                      std::optional<Engine::LayerMask> visibleLayers = std::nullopt,
                      bool followTarget = false);
  void SwitchToMainCamera(Engine::Action onCameraBlendCompleted = {});
  void SwitchLayersRenderedByCamera(Engine::LayerMask layers);

  // At the switch, before the blend: whether it is to the scene's own camera.
  Engine::Event<bool> OnMainCameraStateChanged;

 private:
  void Start() override { FindCameras(); }
  void FindCameras();
  void ReleaseOtherCamera();
  void FinishSwitch(bool isMainCameraLive, Engine::Action onCameraBlendCompleted);
  Engine::Routine WaitForBlend();

  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::CameraBrain> _blendviewBrain;
  Engine::Ref<Engine::VirtualCamera> _mainSceneCamera;
  Engine::Ref<Engine::VirtualCamera> _otherCamera;
  Engine::Action _onCameraBlendCompleted;
};

}  // namespace Brinehold

#pragma once

#include <memory>
#include <optional>

#include "engine/render/environment.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

class RenderTexture;

// Looks along its object's +Z. Screen points are pixels from the bottom left; viewport points run from 0
// to 1. The z of both is the distance ahead of the camera, negative behind it.
class Camera : public Component {
 public:
  // The camera that draws the screen: of those running with no target texture, the last to be enabled.
  static Ref<Camera> Main();

  // The size of its target texture, or else of the screen.
  Vec2 PixelSize() const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  // Whether any of the box lies in the camera's view, whatever its layer.
  bool Sees(const Bounds& bounds) const;
  View GetView() const;

  float FieldOfView = 60;  // Vertical, in degrees.
  // Half the height seen, in metres. Setting it takes the perspective away.
  std::optional<float> OrthographicSize;
  float NearClip = 1;
  float FarClip = 5000;
  LayerMask CullingMask = AllLayers;
  LayerMask TouchMask = AllLayers;  // A touch passes through the colliders of the other layers.

  Environment Surroundings;
  // Shown in place of the sky. With a target texture it may be transparent.
  std::optional<Color> Background;
  std::shared_ptr<RenderTexture> TargetTexture;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Half the width and height seen at that distance ahead.
  Vec2 SpreadAt(float distance) const;
};

}  // namespace Engine

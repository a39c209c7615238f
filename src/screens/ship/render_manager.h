#pragma once

#include <memory>

#include "engine/render/render_texture.h"
#include "state/util/singleton.h"

namespace Brinehold {

class ShipRenderer;

// Keeps the stage on which ships are filmed for the ship popup, and the texture that they are filmed into.
class RenderManager final : public Singleton<RenderManager> {
 public:
  void SetRenderTexture(int width, int height);
  // Also frees the texture's memory until the stage is next shown.
  void TurnOffRenderers();

  const std::shared_ptr<Engine::RenderTexture>& GetRenderTexture() const { return _renderTexture; }
  ShipRenderer& GetShipRenderer() const { return *_shipRenderer; }

 private:
  void Assemble() override;

  Engine::Ref<ShipRenderer> _shipRenderer;
  std::shared_ptr<Engine::RenderTexture> _renderTexture;
};

}  // namespace Brinehold

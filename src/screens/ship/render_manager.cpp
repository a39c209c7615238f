#include "screens/ship/render_manager.h"

#include "platform/device.h"
#include "screens/ship/ship_renderer.h"

namespace Brinehold {

void RenderManager::Assemble() {
  _shipRenderer = Engine::Spawn<ShipRenderer>(&GetObject());
  _shipRenderer->SetActive(false);
  const int side = Engine::CurrentDevice().Screen.Height();
  SetRenderTexture(side, side);
}

// The picture is shown at about half its size, which smooths its edges without multisampling.
void RenderManager::SetRenderTexture(int width, int height) {
  if (_renderTexture) _renderTexture->Release();
  _renderTexture = std::make_shared<Engine::RenderTexture>(width, height, /*samples=*/1);
}

void RenderManager::TurnOffRenderers() {
  if (_shipRenderer) _shipRenderer->SetActive(false);
  _renderTexture->Release();
}

}  // namespace Brinehold

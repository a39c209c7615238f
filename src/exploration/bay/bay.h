#pragma once

#include "engine/scene/component.h"
#include "screens/trade/merchant_stand.h"

namespace Engine {
class VirtualCamera;
}

namespace Brinehold {

class BayMenu;
class BlendviewCameraController;
class PlayerController;

// The home harbour, which rises beside the ship when the player docks, and sinks when they leave. When it is
// open, and what it offers, is the ExplorationService's business.
class Bay final : public Engine::Component, public IMerchantStand {
 public:
  static constexpr Engine::Vec3 HiddenBayOffset{0, -25, 0};

  // Takes the ship and the camera until the player leaves.
  void Dock(PlayerController& playerController, Engine::Vec3 bayPosition);

  std::vector<std::shared_ptr<CargoItemData>> ShopItems() override;
  OrderedMap<std::string, int> RequestItems() override;
  void OnRequestCompleted(const std::string& itemId) override;
  TimeSpan GetTimeToRefresh() override;

 private:
  void Assemble() override;

  void Rise();
  void SailToBerth();
  void TakeCamera();
  void OnCameraBlendCompleted();
  void ShowMerchant();
  void Leave();
  void Sink();
  void SailBack();

  Engine::Ref<Engine::Object> _harbour;
  Engine::Ref<Engine::Object> _playerShipDockingPosition;
  Engine::Ref<Engine::VirtualCamera> _bayCamera;
  Engine::Ref<BayMenu> _menu;
  // Keeps touches from the islands and activities, which are hidden but still there.
  Engine::Ref<Engine::Object> _seaCover;
  Engine::Ref<PlayerController> _playerController;
  Engine::Ref<BlendviewCameraController> _cameraController;
};

}  // namespace Brinehold

/*
 * Runs a visit to the bay from docking to departure, and answers the merchant's popup from the
 * ExplorationService. Dock places the sunken harbour, then starts the ship's voyage, the rise and
 * the camera blend together; the menu appears when the ship arrives. Leave waits for the camera to
 * return before it sinks the harbour and sends the ship back. The bay destroys itself once sunk,
 * while the ship's position lock and the sea cover last until the ship has returned.
 */
#include "exploration/bay/bay.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/model_instance.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "exploration/bay/bay_menu.h"
#include "exploration/bay/bay_quests.h"
#include "exploration/player/player_controller.h"
#include "screens/quests/task_distance_indicator.h"
#include "screens/trade/merchant_popup.h"
#include "shell/camera/blendview_camera_controller.h"
#include "shell/effects/particle_effects.h"
#include "shell/hud/hud_events.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/sorting_order.h"
#include "state/model/quest_node.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/quests_service.h"
#include "state/services/sounds_manager.h"
#include "state/util/constants.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;
namespace Layers = HelmforgeConstants::Layers;

constexpr float HarbourScale = 4;
// The harbour is taller than it is sunk, so it also grows from this as it rises.
constexpr float SunkenScale = 1;
constexpr float RiseSeconds = 1;
constexpr float SailSeconds = 3;
constexpr float AlongQuayHeading = 90;

constexpr float SplashScale = 16;
// All four lie on the negative z side, the one the camera looks from.
constexpr Vec3 SplashOffsets[] = {{-75, 0, -25}, {-30, 0, -60}, {30, 0, -60}, {75, 0, -25}};

// From the ship. They put the harbour in the upper half of the screen, clear of the menu.
constexpr Vec3 CameraOffset{-70, 225, -375};
constexpr Vec3 CameraAim{-12, 0, 5};
constexpr float CameraFieldOfView = 45;

ExplorationService& Explorations() { return GameServicesManager::Instance().GetExplorationService(); }

// The centre is flattened first, because the bay may be below the water when this is called, and
// the splashes belong on the surface.
void SplashAround(Vec3 centre) {
  for (const Vec3& offset : SplashOffsets) {
    ParticleEffects::PlayAt(ParticleEffects::WaterSplash, Flattened(centre) + offset, SplashScale);
  }
  GeneralServicesManager::Sounds().PlayCannonMissSfx();
}

}  // namespace

void Bay::Assemble() {
  GetObject().SetLayer(Layers::Bay);
  _harbour = SpawnModel("harbours/bay", &GetObject());
  _harbour->SetLocalScale(HarbourScale);
  _playerShipDockingPosition = _harbour->Find("Berth");

  _bayCamera = Spawn<VirtualCamera>(&GetObject());
  _bayCamera->Priority = 0;
  _bayCamera->FieldOfView = CameraFieldOfView;
  _bayCamera->FollowOffset = CameraOffset;
  _bayCamera->LookAtOffset = CameraAim;

  Kit ui;
  _seaCover = ui.ScreenCanvas(SortingOrder::Hud - 1, [&] { ui.Shape(Colors::Clear); }).Name("SeaCover");
  // The menu is built inside the cover, so it lasts until SailBack destroys the cover, longer than
  // the bay itself.
  Kit{*_seaCover}.View<BayMenu>().Store(_menu);
  _menu->OnQuestsClicked.Subscribe(*this, [this] { BayQuests::ShowQuests(*this); });
  _menu->OnDeliveriesClicked.Subscribe(*this, [this] { BayQuests::ShowDeliverGoodsQuests(*this); });
  _menu->OnMerchantClicked.Subscribe(*this, &Bay::ShowMerchant);
  _menu->OnLeaveClicked.Subscribe(*this, &Bay::Leave);
}

void Bay::Dock(PlayerController& playerController, Vec3 bayPosition) {
  _playerController = playerController;
  // Has to come before the ship moves, as SailBack returns it to the position stored here.
  playerController.SetBeforeDockPosition();
  if (const auto indicator = FindFirst<TaskDistanceIndicator>()) indicator->Pause();
  // Docking in itself counts as reaching the bay for quests that have it as their destination.
  GameServicesManager::Instance().GetQuestsService().SetQuestTaskProgress(
      QuestNode::GetDestinationTaskId(Constants::BayId));

  GetObject().SetPosition(bayPosition + HiddenBayOffset);
  // Held for the whole visit and released at the end of SailBack. BayUI refuses to dock while it
  // is set.
  playerController.SetLockPositionUpdateState(true);
  HudEvents::OnBayStateChanged.Raise(true);
  Explorations().ScheduleBayLock();

  SailToBerth();  // First, while the harbour has its full size and the berth its final place.
  Rise();
  TakeCamera();
}

void Bay::SailToBerth() {
  // The bay is still 25 units down at this point, so the berth's height is dropped to keep the
  // ship on the water.
  const Vec3 berth = Flattened(_playerShipDockingPosition->Position());
  _playerController->Animate({_playerController->GetObject().Position(), berth}, SailSeconds,
                             Guarded(*this, [this] {
                               // The ship comes in at a slant and is turned along the quay only on
                               // arrival.
                               _playerController->GetObject().SetRotation(Euler(0, AlongQuayHeading, 0));
                               _menu->Show();
                             }));
}

void Bay::Rise() {
  // At this scale the berth would lie at a quarter of its final distance from the harbour's
  // origin: 10 units away instead of 40, say. That is why SailToBerth reads it before this line.
  _harbour->SetLocalScale(SunkenScale);
  Tweens::Scale(*_harbour, HarbourScale, RiseSeconds).SetEase(Ease::OutBack);
  Tweens::MoveY(GetObject(), 0, RiseSeconds).SetEase(Ease::OutBack);
  SplashAround(GetObject().Position());
}

void Bay::TakeCamera() {
  _cameraController = FindFirst<BlendviewCameraController>();
  // The mask leaves only these layers in view, so the harbour has to be on the Bay layer to be
  // seen.
  _cameraController->SwitchToCamera(*_bayCamera, _playerController->GetObject(),
                                    Guarded(*this, [this] { OnCameraBlendCompleted(); }),
                                    MaskOf(Layers::Default, Layers::PlayerShip, Layers::Bay),
                                    /*followTarget=*/true);
}

// Waits for the camera, not for the ship, so the popup doesn't depend on the menu being shown.
void Bay::OnCameraBlendCompleted() { BayQuests::ShowArrivedPassengers(*this); }

void Bay::ShowMerchant() {
  PopupManager::Show<MerchantPopup>(*this, [this](MerchantPopup& popup) { popup.ShowPopup(*this); });
}

void Bay::Leave() {
  // Hiding locks the menu at once, so a second tap can't start another departure during the camera
  // blend.
  _menu->Hide();
  if (const auto indicator = FindFirst<TaskDistanceIndicator>()) indicator->Continue();
  Explorations().OnBayLeft();
  // Both start together, but sinking takes 1 second and sailing 3, so the ship is still under way
  // for about 2 seconds after the bay is destroyed.
  _cameraController->SwitchToMainCamera(Guarded(*this, [this] {
    Sink();
    SailBack();
  }));
}

void Bay::Sink() {
  Tweens::Scale(*_harbour, SunkenScale, RiseSeconds).SetEase(Ease::InBack);
  // Destruction comes last, since the splash still needs the bay's position.
  Tweens::MoveY(GetObject(), HiddenBayOffset.y, RiseSeconds).SetEase(Ease::InBack).OnComplete(*this, [this] {
    SplashAround(GetObject().Position());
    HudEvents::OnBayStateChanged.Raise(false);
    Destroy(GetObject());
  });
}

// The bay is gone before the ship is back, so the arrival holds nothing of it.
void Bay::SailBack() {
  _playerController->Animate(
      {_playerController->GetObject().Position(), _playerController->BeforeDockPosition()}, SailSeconds,
      [player = _playerController, seaCover = _seaCover] {
        // Only now can BayUI offer the dock button again, and touches reach the sea.
        player->SetLockPositionUpdateState(false);
        Destroy(seaCover);
      });
}

// This and the three methods below serve the MerchantPopup, which ShowMerchant gives the bay as
// its stand.
std::vector<std::shared_ptr<CargoItemData>> Bay::ShopItems() {
  return Explorations().CurrentBayMerchantOffer();
}

OrderedMap<std::string, int> Bay::RequestItems() {
  return Explorations().GetExploration().BayMerchantRequests();
}

void Bay::OnRequestCompleted(const std::string& itemId) { Explorations().CompleteBayMerchantRequest(itemId); }

TimeSpan Bay::GetTimeToRefresh() {
  // Shrinks to zero at the refresh time and is negative after it.
  return Explorations().GetExploration().BayMerchantRequestsRefreshDateTime() - DateTime::Now();
}

}  // namespace Brinehold

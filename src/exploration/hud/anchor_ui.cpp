/*
 * Offers a button that drops an anchor at a fixed offset from the ship, and shows a reason in
 * place of its caption while dropping is ruled out. Build wires the button and waits for the
 * player controller to initialise; a second later Appear activates the widget and starts its
 * timer. Timed updates go through SetupAnchorButton, which sets both labels and the button from
 * one FindObstacle result. A tap refreshes that state, passes a new AnchorLocation to the
 * exploration service and plays the splash.
 */
#include "exploration/hud/anchor_ui.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "exploration/exploration_manager.h"
#include "exploration/hud/anchor_drop.h"
#include "exploration/player/player_controller.h"
#include "shell/popups/info_popup.h"
#include "state/model/island_location.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/location_handler.h"
#include "state/util/constants.h"
#include "state/util/helmforge_constants.h"
#include "state/util/helper_extensions.h"
#include "state/util/name_generators.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr int ReasonLines = 2;

ExplorationService& Explorations() { return GameServicesManager::Instance().GetExplorationService(); }

}  // namespace

AnchorUI::AnchorUI(PlayerController& playerController, ExplorationManager& explorationManager)
    : _playerController(playerController), _explorationManager(explorationManager) {}

void AnchorUI::Build(Kit& ui) {
  _dropAnchorButton = AnchorDrop::BuildButton(ui).OnClick(*this, &AnchorUI::OnAnchorDrop);
  _buttonText = _dropAnchorButton->Caption();
  _distanceToLastAnchorText = Kit{_dropAnchorButton->Face()}.Label(Style::HudSmall).Grow().Hidden();
  _distanceToLastAnchorText->SetMaxLines(ReasonLines);

  _playerController->OnInitialized.Subscribe(*this, [this] {
    // Runs on unscaled time, so a paused or slowed game does not hold the button back.
    Tweens::DelayedCall(*this, Constants::OneSecond, [this] { Appear(); }).IgnoreTimeScale();
  });
}

void AnchorUI::Appear() {
  SetActive(true);
  Init(Constants::FiveSeconds);
  SetUpdateState(true);
}

void AnchorUI::Init(float interval) {
  UIWithTimer::Init(interval);
  SetupAnchorButton();
}

void AnchorUI::OnUIUpdate() {
  UIWithTimer::OnUIUpdate();
  SetupAnchorButton();
}

// The offset is added along the world axes, not turned with the ship: a ship at (100, 0, 200)
// gives (152, 0, 266).
Vec3 AnchorUI::DropPoint() const { return _playerController->GetObject().Position() + _anchorOffset; }

bool AnchorUI::IsAnyIslandNearby() const {
  return !Physics::OverlapSphere(DropPoint(), IslandClearance, MaskOf(HelmforgeConstants::Layers::Island))
              .empty();
}

bool AnchorUI::CanDropAnchor() const {
  return Explorations().CanDropAnchor(_playerController->LastLocation());
}

std::string_view AnchorUI::FindObstacle() const {
  // The order decides the text: when both obstacles apply, the nearby island is the one named.
  if (IsAnyIslandNearby()) return TooCloseToIslandText;
  if (!CanDropAnchor()) return TooCloseToLastDiscoveredIslandText;
  return {};
}

void AnchorUI::SetupAnchorButton() {
  const std::string_view obstacle = FindObstacle();
  _distanceToLastAnchorText->SetText(obstacle);
  _distanceToLastAnchorText->SetActive(!obstacle.empty());
  _buttonText->SetActive(obstacle.empty());
  _dropAnchorButton->SetInteractable(obstacle.empty());
}

void AnchorUI::OnAnchorDrop() {
  // The ship may have moved since the last timed update, so the button is refreshed and the island
  // test repeated at the moment of the tap.
  OnUIUpdate();
  if (IsAnyIslandNearby()) {
    InfoPopup::ShowNotice(Constants::DropAnchorPopupTitle, Constants::DropAnchorPopupMessage);
    return;
  }

  Explorations().DropAnchor(std::make_shared<AnchorLocation>(
      HelperExtensions::GenerateDefaultGuid(), IslandNameGenerator::GenerateIslandName(),
      _explorationManager->LocationHandler().SceneToCoordinate(DropPoint())));
  AnchorDrop::PlaySplash(DropPoint());
  // Shows the effect of the new anchor at once instead of at the next timer tick.
  OnUIUpdate();
}

}  // namespace Brinehold

/*
 * Shows a region's free good beside its building, either ready to take or with a countdown. Init
 * binds the data and draws the first state; from then on Update compares the clock with the next
 * generation date and redraws when the good falls due. Taking it gives the good, marks the saga
 * for saving and starts a punch animation, whose end draws the new wait. The helpers that read the
 * good's id depend on HasFreeResource having been checked first.
 */
#include "missions/saga/special_area_view.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "missions/saga/arrival.h"
#include "missions/saga_service.h"
#include "screens/trade/special_area_storage_popup.h"
#include "shell/effects/sunburst.h"
#include "shell/popups/popup_manager.h"
#include "shell/toasts/game_notifications_controller.h"
#include "state/data/common_game_assets.h"
#include "state/data/map_saga_presets.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr char AvailableText[] = "Free resource available";
constexpr char WaitingText[] = "Generate resource in:";

constexpr float ItemSize = 124;
constexpr float GlowSize = 300;
constexpr float InfoWidth = 230;
constexpr float ItemPunch = 0.1f;
constexpr int SecondsPerMinute = 60;

}  // namespace

void SpecialAreaView::BuildGoods(Kit& ui) {
  ui.Column([&] {
      ui.Panel([&] {
          _readyGlow = ui.View<Sunburst>(Theme::Gold, GlowSize).Untouchable();
          // One picture serves twice: Store keeps it as the avatar to be redrawn, and the button
          // added to it takes the clicks.
          _freeItemButton =
              ui.ItemPicture(ItemSize).Store(_itemAvatar).Name("FreeItemButton").With<Ui::Button>();
        }).Size(ItemSize);
      _infoText = ui.Label(Style::HudSmall).Name("InfoText").Width(InfoWidth);
      _timerText = ui.Label(Style::Hud).Name("TimerText");
    }).Align(Ui::Align::Center);
  _freeItemButton->Clicked.Subscribe(*this, &SpecialAreaView::OnFreeResourceButtonClick);
}

void SpecialAreaView::Init(SpecialAreaData& data, int mapSagaIslandId, const std::string& regionId) {
  _currentSpecialAreaData = &data;
  _currentRegionId = regionId;
  ShowSite(CommonGameAssets::GetMapSagaIslandPreset(mapSagaIslandId).FindRegion(regionId)->RegionName,
           SagaService().IsRegionUnlocked(mapSagaIslandId, regionId));
  // The mill turns and the fountain plays only in a free region.
  if (IsUnlocked()) Building().GetOrAdd<Engine::Animator>();
  ShowGoods(HasFreeResource());
  RefreshResourceImage();
}

void SpecialAreaView::OnTapped() {
  Arrival::CountForQuests(_currentRegionId);
  Arrival::LandPassengers(*this, _currentRegionId);
  PopupManager::Show<SpecialAreaStoragePopup>(
      *this, [this](SpecialAreaStoragePopup& popup) { popup.ShowStorage(*_currentSpecialAreaData); });
}

void SpecialAreaView::Update() {
  // During the punch nothing is redrawn, so the good just taken stays in view until the animation
  // ends.
  if (!HasFreeResource() || _punch.IsActive()) return;
  const bool isDue = IsFreeResourceDue();
  // The button's state doubles as a record of what was last drawn, so the full redraw runs only
  // when the good becomes due or stops being so.
  if (isDue != _freeItemButton->IsInteractable()) RefreshResourceImage();
  if (!isDue) RefreshTimer();
}

bool SpecialAreaView::HasFreeResource() const {
  return IsUnlocked() && _currentSpecialAreaData->GeneratedFreeResourceId();
}

bool SpecialAreaView::IsFreeResourceDue() const {
  return DateTime::Now() >= _currentSpecialAreaData->NextFreeResourcesGenerationDate();
}

void SpecialAreaView::OnFreeResourceButtonClick() {
  if (!HasFreeResource() || !IsFreeResourceDue()) return;
  // Switched off at once, so that a second tap during the punch finds no active button.
  _freeItemButton->SetInteractable(false);

  // Looked up before the good is given, so the toast names the good taken, whatever
  // GiveFreeResource does to the id.
  const ItemPreset& item =
      *CommonGameAssets::GetItemPreset(*_currentSpecialAreaData->GeneratedFreeResourceId());
  _currentSpecialAreaData->GiveFreeResource();
  SagaService().SetIsDirty(true);  // The hold is about to be saved, and the new wait must be saved with it.

  GeneralServicesManager::Sounds().PlayGetItemSfx();
  GameNotificationsController::Instance().ShowNotification(
      {fmt::format("+1 {}", item.ItemName), item.ItemIcon});
  SetNewResource();
}

void SpecialAreaView::SetNewResource() {
  // The tween is kept so that Update can tell that it is still running.
  _punch =
      Engine::Tweens::PunchScale(_freeItemButton->GetObject(), Engine::Vec3{ItemPunch}, Constants::HalfSecond)
          .OnComplete(*this, &SpecialAreaView::RefreshResourceImage);
}

void SpecialAreaView::RefreshResourceImage() {
  if (!HasFreeResource()) return;
  const ItemPreset& item =
      *CommonGameAssets::GetItemPreset(*_currentSpecialAreaData->GeneratedFreeResourceId());
  _itemAvatar->Show(item.ItemIcon, item.Rarity);

  // A single reading of the clock decides the button, the glow and the texts, so they cannot
  // disagree within one redraw.
  const bool isAvailable = IsFreeResourceDue();
  _freeItemButton->SetInteractable(isAvailable);
  _readyGlow->SetActive(isAvailable);
  _infoText->SetText(isAvailable ? AvailableText : WaitingText);
  _timerText->SetActive(!isAvailable);
  if (!isAvailable) RefreshTimer();
}

void SpecialAreaView::RefreshTimer() {
  const TimeSpan left = _currentSpecialAreaData->NextFreeResourcesGenerationDate() - DateTime::Now();
  // The fraction is cut off and minutes do not roll over into hours: 125.9 seconds show as 02:05,
  // and 3700 as 61:40.
  const auto seconds = static_cast<int64_t>(left.TotalSeconds());
  _timerText->SetText(fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute));
}

}  // namespace Brinehold

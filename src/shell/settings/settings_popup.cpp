/*
 * Builds the settings window and ties its controls to stored values. Build lays out the controls
 * and keeps references to them; Show, which must come after it, puts the stored state into each
 * control and only then subscribes the handler that saves it. Whatever the filling in may raise
 * therefore reaches no save handler. Show may also start the location receiver, and OnDestroy
 * undoes that.
 */
#include "shell/settings/settings_popup.h"

#include <fmt/core.h>

#include "build_settings.h"
#include "platform/device.h"
#include "shell/kit/kit.h"
#include "shell/online/ads_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/shop/iap_manager.h"
#include "shell/tooltips/tooltip_data.h"
#include "shell/widgets/custom_interval_slider.h"
#include "state/save/stowkey_save_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

// Only {0} is filled in by fmt; the style tags pass through to the label.
constexpr char VersionSourceText[] = "Version <style=C1>{0}</style>";
constexpr float SettingIconSize = 88;

// Both tooltips live at namespace scope because the info buttons keep references to them long
// after Build has returned.
const TooltipData GpsAccuracyInfo{"GPS Accuracy",
                                  "This determines the accuracy of the device's last location coordinates. "
                                  "Higher values save battery power."};
const TooltipData GpsUpdateDistanceInfo{
    "GPS Update Distance",
    "The minimum distance, in meters, that the device must move laterally before game updates location. "
    "Higher values produce fewer updates and are less resource intensive to process."};

void SaveMusicSettings(bool isOn) { GeneralServicesManager::Sounds().SetMusicOn(isOn); }
void SaveSoundsSettings(bool isOn) { GeneralServicesManager::Sounds().SetSoundsOn(isOn); }
void OnGPSAccuracyChanged(float currentValue) {
  StowkeySaveManager::Save(Constants::GpsAccuracyKey, currentValue);
}
void OnGPSUpdateDistanceChanged(float currentValue) {
  StowkeySaveManager::Save(Constants::GpsUpdateDistanceKey, currentValue);
}

void ManageConsent() { AdsManager::Instance().OpenPrivacyOptions(); }
// The game restores its purchases in the callback, so only after the store has reported success.
void RestorePurchases() {
  IAPManager::Instance().RestoreIOSTransactions([] { GameServicesManager::Instance().RestorePurchases(); });
}

void BuildHeading(Kit& ui, const Sprite& icon, std::string_view title) {
  ui.Icon(icon, SettingIconSize);
  ui.Label(Style::Heading, title).Grow();
}

// It begins off, and says so in a word too.
Ref<Ui::Switch> BuildSwitch(Kit& ui, const Sprite& icon, const std::string& title) {
  Ref<Ui::Switch> control;
  ui.Card([&] {
    BuildHeading(ui, icon, title);
    // Both names come from the title: "Music" gives MusicState and MusicSwitch.
    Ui::Label& state = *ui.Label(Style::Caption, "Off").Name(title + "State");
    control = ui.Switch().Name(title + "Switch");
    // The capture refers to the label itself and not to a local of this lambda, so it stays valid
    // after the card is built.
    control->Toggled.Subscribe(state, [&state](bool isOn) { state.SetText(isOn ? "On" : "Off"); });
  });
  return control;
}

}  // namespace

float SettingsPopup::GetCurrentGpsAccuracyValue() {
  return StowkeySaveManager::Load(Constants::GpsAccuracyKey, Constants::DefaultGpsAccuracy);
}

float SettingsPopup::GetCurrentGpsUpdateDistanceValue() {
  return StowkeySaveManager::Load(Constants::GpsUpdateDistanceKey, Constants::DefaultGpsUpdateDistance);
}

void SettingsPopup::Build(Kit& ui) {
  BuildWindow(ui, "Settings", [&] {
    ui.List({}, [&] {
      _musicSwitch = BuildSwitch(ui, Sprite{"icons/music"}, "Music");
      _soundsSwitch = BuildSwitch(ui, Sprite{"icons/sounds"}, "Sounds");
      // The two GPS settings share one container, so that Show can hide or show them together.
      _gpsSettingsContainer =
          ui.CardColumn([&] {
              _gpsAccuracySlider =
                  BuildGpsSetting(ui, "GpsAccuracy", Sprite{"icons/gps_accuracy"}, GpsAccuracyInfo);
              ui.Divider();
              _gpsUpdateDistanceSlider = BuildGpsSetting(ui, "GpsUpdateDistance",
                                                         Sprite{"icons/gps_distance"}, GpsUpdateDistanceInfo);
            }).Name("GpsSettingsContainer");
      ui.Button(Sprite{"icons/privacy"}, "Privacy options", Tone::Wood)
          .Name("ManageConsentButton")
          .OnClick(*this, ManageConsent);
      // Our store restores by itself at every launch.
      ui.Button("Restore purchases", Tone::Wood).OnClick(*this, RestorePurchases).Hidden();
    });
    _versionText = ui.Label(Style::Hint).Name("VersionText");
  });
}

// The name is a prefix: "GpsAccuracy" gives GpsAccuracyInfoButton and GpsAccuracySlider. The info
// must outlive the popup, because the button's handler holds it by reference.
Ref<CustomIntervalSlider> SettingsPopup::BuildGpsSetting(Kit& ui, const std::string& name, const Sprite& icon,
                                                         const TooltipData& info) {
  ui.Row([&] {
      BuildHeading(ui, icon, info.Title);
      const auto button = ui.IconButton(Sprite{"shapes/info"}, Tone::Sea).Name(name + "InfoButton");
      // The position is read at the click and not here, so the tooltip opens where the button is
      // by then.
      button.OnClick(
          *this, [&info, &place = button.GetObject()] { PopupManager::ShowTooltip(info, place.Position()); });
    }).Gap(Theme::Gap);
  return ui.View<CustomIntervalSlider>().Name(name + "Slider");
}

// Call it once for each popup. Another call would subscribe the handlers again and, on finding the
// receiver no longer stopped, would clear the flag that OnDestroy goes by.
void SettingsPopup::Show(bool showGpsSettings) {
  const SoundsManager& sounds = GeneralServicesManager::Sounds();
  _musicSwitch->SetOn(sounds.IsMusicOn());
  _musicSwitch->Toggled.Subscribe(*this, SaveMusicSettings);
  _soundsSwitch->SetOn(sounds.AreSoundsOn());
  _soundsSwitch->Toggled.Subscribe(*this, SaveSoundsSettings);
  _versionText->SetText(fmt::format(VersionSourceText, BRINEHOLD_VERSION));

  _gpsSettingsContainer->SetActive(showGpsSettings);
  // The sliders are filled in even when their container is hidden.
  _gpsAccuracySlider->Init(GetCurrentGpsAccuracyValue());
  _gpsAccuracySlider->OnValueChanged.Subscribe(*this, OnGPSAccuracyChanged);
  _gpsUpdateDistanceSlider->Init(GetCurrentGpsUpdateDistanceValue());
  _gpsUpdateDistanceSlider->OnValueChanged.Subscribe(*this, OnGPSUpdateDistanceChanged);

  // A receiver that is running keeps the accuracy that it was started with.
  Engine::ILocation& location = Engine::CurrentDevice().Location;
  // In any status but Stopped the receiver belongs to someone else, and the flag stays false so
  // that closing the popup does not turn it off for them.
  _hasStartedLocation = location.Status() == Engine::LocationStatus::Stopped;
  if (_hasStartedLocation) location.Start();
}

void SettingsPopup::OnDestroy() {
  if (_hasStartedLocation) Engine::CurrentDevice().Location.Stop();
}

}  // namespace Brinehold

/*
 * Declares a popup that Build fills with controls and Show then sets from the stored state, in
 * that order, since Show uses the references that Build leaves. The static readers need no popup.
 */
#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

class CustomIntervalSlider;
struct TooltipData;

// Sound, the GPS receiver, the player's privacy choices and the version.
class SettingsPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Settings;

  // In metres, as stored.
  static float GetCurrentGpsAccuracyValue();
  static float GetCurrentGpsUpdateDistanceValue();

  SettingsPopup() : Popup(Type) {}

  void Build(Kit& ui);
  void Show(bool showGpsSettings);

 private:
  Ref<CustomIntervalSlider> BuildGpsSetting(Kit& ui, const std::string& name, const Sprite& icon,
                                            const TooltipData& info);
  void OnDestroy() override;

  Ref<Ui::Switch> _musicSwitch;
  Ref<Ui::Switch> _soundsSwitch;
  Ref<Ui::Label> _versionText;
  Ref<Engine::Object> _gpsSettingsContainer;
  Ref<CustomIntervalSlider> _gpsAccuracySlider;
  Ref<CustomIntervalSlider> _gpsUpdateDistanceSlider;
  // True when Show found the receiver stopped and started it, which makes OnDestroy stop it.
  bool _hasStartedLocation = false;
};

}  // namespace Brinehold

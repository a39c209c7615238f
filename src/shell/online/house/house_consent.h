#pragma once

#include "platform/ads.h"
#include "platform/preferences.h"
#include "shell/online/house/troubles.h"

namespace Brinehold {

// The consent form. The answer is kept in the preferences.
class HouseConsent final : public Engine::IAdConsent {
 public:
  // As if the form had been accepted in an earlier launch, unless it has really been answered.
  static void PresumeGiven(Engine::IPreferences& preferences);

  explicit HouseConsent(const Troubles& troubles) : _troubles(troubles) {}

  Engine::ConsentStatus Status() const override;
  bool CanRequestAds() const override { return Status() == Engine::ConsentStatus::Given; }
  Engine::Pending<Engine::ServiceError> GatherConsent() override;
  Engine::Pending<Engine::ServiceError> ShowPrivacyOptions() override { return Consult(true); }

 private:
  Engine::Pending<Engine::ServiceError> Consult(bool showsForm);
  void OpenForm();

  const Troubles& _troubles;
  bool _isFormOpen = false;
};

}  // namespace Brinehold

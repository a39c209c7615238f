#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/network.h"

namespace Engine {

// What went wrong; nothing for a success.
using ServiceError = std::optional<std::string>;

enum class ConsentStatus { Unknown, Given, Refused };

// Asks the player about adverts, and remembers the answer.
class IAdConsent {
 public:
  virtual ~IAdConsent() = default;

  virtual ConsentStatus Status() const = 0;
  virtual bool CanRequestAds() const = 0;
  // Shows the form if the player has never answered it.
  virtual Pending<ServiceError> GatherConsent() = 0;
  // Shows it again.
  virtual Pending<ServiceError> ShowPrivacyOptions() = 0;
};

enum class AdFormat { Rewarded, Interstitial };

struct AdImpression {
  std::string AdNetwork, Format, InstanceName;
  std::optional<double> Revenue{};  // US dollars.
};

struct AdEvent {
  enum class Kind { Available, Unavailable, LoadFailed, Opened, ShowFailed, Impression, Rewarded, Closed };

  AdFormat Format;
  Kind Type;
  std::string Placement{};
  std::optional<AdImpression> Impression{};
};

class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual std::string PlatformName() const = 0;
  virtual void SetConsent(bool isGiven) = 0;
  // With this on, no advert is ready while the device is off the network.
  virtual void TrackNetworkState(bool isTracked) = 0;
  // Rewarded adverts load by themselves from then on.
  virtual Pending<ServiceError> Initialize(const std::string& appKey,
                                           const std::vector<AdFormat>& formats) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;

  virtual bool IsReady(AdFormat format) const = 0;
  // Ends with Closed or ShowFailed.
  virtual void Show(AdFormat format, const std::string& placement) = 0;
  // The oldest event that has not been taken.
  virtual std::optional<AdEvent> NextEvent() = 0;
};

}  // namespace Engine

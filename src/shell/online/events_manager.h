#pragma once

#include <array>
#include <optional>
#include <utility>

#include "platform/ads.h"
#include "platform/analytics.h"

namespace Brinehold {

namespace AnalyticsEventNames {

inline constexpr char FirstLaunch[] = "first_launch";
// Sent at most once for each installation.
inline constexpr std::array<std::string_view, 1> SingleEvents{FirstLaunch};

}  // namespace AnalyticsEventNames

// The game's only way to report an event to the analytics.
namespace EventsManager {

using EventData =
    std::vector<std::pair<std::string, std::variant<int32_t, int64_t, float, double, std::string>>>;

void SendAnalyticsEvent(std::string_view eventName);
void SendAnalyticsEvent(std::string_view eventName, std::string parameterName,
                        decltype(Engine::AnalyticsParameter::Value) value);
void SendAnalyticsEvent(std::string_view eventName, const EventData& eventData);
// Only a 32-bit integer stays a number; all else travels as text.
std::vector<Engine::AnalyticsParameter> ConvertDictionaryDataToParameters(const EventData& eventData);

void SendAnalyticsSingleEvent(const std::string& eventName);
bool CanSendEvent(const std::string& eventName);

void SendVideoAdEvent(const std::string& adPlacement);
void SendTutorialCompletedEvent(const std::string& tutorialId);
void SendIapPurchasedEvent(const std::string& purchaseId, float price, const std::string& currencyCode);
void ImpressionSuccessEvent(const std::optional<Engine::AdImpression>& impressionData);

}  // namespace EventsManager
}  // namespace Brinehold

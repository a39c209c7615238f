/*
 * Passes game events to the analytics service, either bare, with one parameter or with a list of
 * named values. The helpers for adverts, tutorials and purchases fix the names and go through
 * those overloads, while an ad impression goes straight to the service. Single events are first
 * checked against a list and against the marks kept by the monetization service, so that a repeat
 * is dropped.
 */
#include "shell/online/events_manager.h"

#include <algorithm>

#include "shell/online/online_services.h"
#include "state/services/game_services_manager.h"
#include "state/services/monetization_service.h"

namespace Brinehold::EventsManager {
namespace {

MonetizationService& Monetizations() { return GameServicesManager::Instance().GetMonetizationService(); }

}  // namespace

void SendAnalyticsEvent(std::string_view eventName) { Online().Analytics().LogEvent(eventName, {}); }

void SendAnalyticsEvent(std::string_view eventName, std::string parameterName,
                        decltype(Engine::AnalyticsParameter::Value) value) {
  Online().Analytics().LogEvent(eventName, {{std::move(parameterName), std::move(value)}});
}

void SendAnalyticsEvent(std::string_view eventName, const EventData& eventData) {
  Online().Analytics().LogEvent(eventName, ConvertDictionaryDataToParameters(eventData));
}

// Widens an int32_t and formats the rest as text: int32_t 7 stays the number 7, int64_t 7 becomes
// "7" and 1.5f becomes "1.5". The order is kept, and so are duplicate names.
std::vector<Engine::AnalyticsParameter> ConvertDictionaryDataToParameters(const EventData& eventData) {
  std::vector<Engine::AnalyticsParameter> parameters;
  for (const auto& [name, value] : eventData) {
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
      parameters.push_back({name, int64_t{*number}});
    } else {
      parameters.push_back(
          {name, std::visit([](const auto& held) { return fmt::format("{}", held); }, value)});
    }
  }
  return parameters;
}

void SendAnalyticsSingleEvent(const std::string& eventName) {
  if (!CanSendEvent(eventName)) return;
  SendAnalyticsEvent(eventName);
  // This mark makes CanSendEvent refuse a listed name next time. It follows the sending, so an
  // exception there leaves the event free to be tried again.
  Monetizations().OnSingleEventSent(eventName);
}

bool CanSendEvent(const std::string& eventName) {
  const auto& singles = AnalyticsEventNames::SingleEvents;
  const bool isSingle = std::find(singles.begin(), singles.end(), eventName) != singles.end();
  // A name outside the list passes without a question to the monetization service.
  return !isSingle || !Monetizations().IsEventSent(eventName);
}

void SendVideoAdEvent(const std::string& adPlacement) {
  SendAnalyticsEvent("ad_video", "ad_location", adPlacement);
}

void SendTutorialCompletedEvent(const std::string& tutorialId) {
  SendAnalyticsEvent("tutorial", "tutorial_id", tutorialId);
}

// The price takes the path through the conversion, so 4.99f arrives as the text "4.99".
void SendIapPurchasedEvent(const std::string& purchaseId, float price, const std::string& currencyCode) {
  SendAnalyticsEvent("iap_purchase",
                     {{"purchaseId", purchaseId}, {"price", price}, {"currencyCode", currencyCode}});
}

// An impression without data is dropped, and one without a known revenue is reported as 0.
void ImpressionSuccessEvent(const std::optional<Engine::AdImpression>& impressionData) {
  if (!impressionData) return;
  Online().Analytics().LogEvent("ad_impression", {{"ad_platform", Online().AdMediation().PlatformName()},
                                                  {"ad_source", impressionData->AdNetwork},
                                                  {"ad_unit_name", impressionData->Format},
                                                  {"ad_format", impressionData->InstanceName},
                                                  {"currency", std::string{"USD"}},
                                                  {"value", impressionData->Revenue.value_or(0)}});
}

}  // namespace Brinehold::EventsManager

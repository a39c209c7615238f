#pragma once

#include "platform/analytics.h"
#include "shell/online/house/troubles.h"

namespace Brinehold {

// Writes events and crash reports as lines of JSON into the data folder. The oldest make room for new ones.
class AnalyticsFile final : public Engine::IAnalytics {
 public:
  static constexpr char Path[] = "Online/analytics.jsonl";
  static constexpr size_t MostBytes = 64 * 1024;

  explicit AnalyticsFile(const Troubles& troubles) : _troubles(troubles) {}

  void LogEvent(std::string_view name, const std::vector<Engine::AnalyticsParameter>& parameters) override;
  void ReportCrash(std::string_view message) override;
  void SetTrackingAllowed(bool isAllowed) override { _isTrackingAllowed = isAllowed; }

 private:
  const Troubles& _troubles;
  bool _isTrackingAllowed = false;
};

}  // namespace Brinehold

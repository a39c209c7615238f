#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct AnalyticsParameter {
  std::string Name;
  std::variant<std::string, int64_t, double> Value;
};

// Usage events and crash reports. Nothing is reported back, and nothing throws.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void ReportCrash(std::string_view message) = 0;
  // Whether events may say what kind of device they come from. Off until it is allowed.
  virtual void SetTrackingAllowed(bool isAllowed) = 0;
};

}  // namespace Engine

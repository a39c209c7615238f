/*
 * Turns each event into one line of JSON and appends it to a file of limited size, dropping whole
 * lines from the front when it grows too long. A crash report is an ordinary event with a
 * shortened message. An event is lost without an exception when the simulated trouble strikes or
 * the file cannot be written.
 */
#include "shell/online/house/analytics_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/device.h"
#include "state/util/date_time.h"

namespace Brinehold {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t LongestCrashMessage = 2000;

void Append(const std::string& line) {
  Engine::IFiles& files = Engine::CurrentDevice().Files;
  std::string lines = files.Exists(AnalyticsFile::Path) ? files.Read(AnalyticsFile::Path) : "";
  lines += line + '\n';
  if (lines.size() > AnalyticsFile::MostBytes) {
    const size_t excess = lines.size() - AnalyticsFile::MostBytes;
    // With 10 bytes too many, the search starts at index 9 and the cut ends after the first
    // newline from there, so at least 10 bytes go and no partial line is left. The newline just
    // added means that the search finds one.
    lines.erase(0, lines.find('\n', excess - 1) + 1);
  }
  files.Write(AnalyticsFile::Path, lines);
}

}  // namespace

void AnalyticsFile::LogEvent(std::string_view name,
                             const std::vector<Engine::AnalyticsParameter>& parameters) {
  if (_troubles.Fails(HouseStep::Analytics)) return;
  Json line{{"time", DateTime::UtcNow().ToString()}, {"event", name}};
  if (_isTrackingAllowed) line["device"] = Engine::CurrentDevice().PlatformName;
  for (const Engine::AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { line["parameters"][parameter.Name] = value; }, parameter.Value);
  }

  try {
    // Invalid UTF-8 is replaced, since dump would otherwise throw an exception that the handler
    // below does not catch. ReportCrash can cause it by cutting a message inside a character.
    Append(line.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace));
  } catch (const Engine::FileError& error) {
    Engine::Log::Warning("Could not note the event {name}: {message}", name, error.what());
  }
}

void AnalyticsFile::ReportCrash(std::string_view message) {
  LogEvent("fatal_crash", {{"message", std::string{message.substr(0, LongestCrashMessage)}}});
}

}  // namespace Brinehold

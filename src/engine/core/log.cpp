/*
 * Fills the placeholders of a message and hands the text to the device's log, or to stderr while
 * there is no world. Log::Write applies the minimum level and template held in the world's
 * LogSettings, while Console::Write uses neither. Log::Write must test for a world before it reads
 * those settings.
 */
#include "engine/core/log.h"

#include <cctype>
#include <cstdio>

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "platform/device.h"

namespace Engine {
namespace {

struct LogSettings : System {
  LogLevel Minimum = LogLevel::Information;
  std::string Template = "[{Level}] {Message}";
};

const char* NameOf(LogLevel level) {
  constexpr const char* Names[] = {"Debug", "Information", "Warning", "Error"};
  // Indexed by the enum's value, so the names must keep the order of LogLevel.
  return Names[static_cast<int>(level)];
}

// A numbered placeholder takes that value, any other the next. One with no value stays as it is written.
std::string Fill(std::string_view message, fmt::format_args values) {
  std::string text;
  for (int next = 0;; ++next) {
    const size_t open = message.find('{');
    // Without a '{', open is npos and this search fails too, so one test covers a missing and an
    // unclosed brace.
    const size_t close = message.find('}', open);
    if (close == std::string_view::npos) return text.append(message);
    const char first = message[open + 1];
    // `next` also counts numbered placeholders: "{a} {0} {b}" takes values 0, 0 and 2.
    const int index = std::isdigit(static_cast<unsigned char>(first)) ? first - '0' : next;
    if (values.get(index)) {
      text.append(message.substr(0, open)).append(fmt::vformat(fmt::format("{{{}}}", index), values));
    } else {
      text.append(message.substr(0, close + 1));
    }
    message.remove_prefix(close + 1);
  }
}

}  // namespace

void Log::Configure(LogLevel minimum, std::string outputTemplate) {
  auto& settings = World::Get<LogSettings>();
  settings.Minimum = minimum;
  settings.Template = std::move(outputTemplate);
}

void Log::Write(LogLevel level, std::string_view message, fmt::format_args values) {
  if (!World::Exists()) return Console::Write(level, message, values);
  const auto& settings = World::Get<LogSettings>();
  if (level < settings.Minimum) return;
  CurrentDevice().Log.Write(level,
                            fmt::format(fmt::runtime(settings.Template), fmt::arg("Level", NameOf(level)),
                                        fmt::arg("Message", Fill(message, values))));
}

void Console::Write(LogLevel level, std::string_view message, fmt::format_args values) {
  const std::string line = Fill(message, values);
  if (World::Exists()) {
    CurrentDevice().Log.Write(level, line);
  } else {
    fmt::print(stderr, "{}\n", line);
  }
}

}  // namespace Engine

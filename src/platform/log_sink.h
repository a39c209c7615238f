/*
 * Takes log lines one at a time, each with its level of severity.
 */
#pragma once

#include <string_view>

namespace Engine {

enum class LogLevel { Debug, Information, Warning, Error };

// The device's console.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

}  // namespace Engine

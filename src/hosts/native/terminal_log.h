#pragma once

#include <memory>

#include "platform/log_sink.h"

namespace spdlog {
class logger;
}

namespace Brinehold {

// The log on standard error, coloured by level when that is a terminal.
class TerminalLog : public Engine::ILogSink {
 public:
  TerminalLog();
  void Write(Engine::LogLevel level, std::string_view line) override;

 private:
  std::shared_ptr<spdlog::logger> _logger;
};

}  // namespace Brinehold

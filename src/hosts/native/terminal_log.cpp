/*
 * Passes finished log lines to a spdlog logger on standard error. The sink is the single-threaded
 * kind, which takes no lock, so calls of Write must not overlap.
 */
#include "hosts/native/terminal_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Brinehold {

TerminalLog::TerminalLog()
    : _logger(std::make_shared<spdlog::logger>("Brinehold",
                                               std::make_shared<spdlog::sinks::stderr_color_sink_st>())) {
  _logger->set_pattern("%^%v%$");  // The engine has filtered and formatted the line already.
  // A new spdlog logger starts at info and would drop the debug lines.
  _logger->set_level(spdlog::level::debug);
}

void TerminalLog::Write(Engine::LogLevel level, std::string_view line) {
  // The engine's level is the index, so the order must follow LogLevel's.
  constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info,
                                                  spdlog::level::warn, spdlog::level::err};
  _logger->log(Levels[static_cast<int>(level)], spdlog::string_view_t{line.data(), line.size()});
}

}  // namespace Brinehold

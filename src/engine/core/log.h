#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/log_sink.h"

// The structured log. Placeholders are named, and filled in order: Log::Error("Saved: {key}", key).
namespace Engine::Log {

// The template knows {Level} and {Message}. It holds until the world ends.
void Configure(LogLevel minimum, std::string outputTemplate);
void Write(LogLevel level, std::string_view message, fmt::format_args values);

template <typename... Values>
void Information(std::string_view message, const Values&... values) {
  Write(LogLevel::Information, message, fmt::make_format_args(values...));
}

template <typename... Values>
void Warning(std::string_view message, const Values&... values) {
  Write(LogLevel::Warning, message, fmt::make_format_args(values...));
}

template <typename... Values>
void Error(std::string_view message, const Values&... values) {
  Write(LogLevel::Error, message, fmt::make_format_args(values...));
}

}  // namespace Engine::Log

// The plain console beside it, with no template and no minimum: Console::Info("Player {0} turn", number).
namespace Engine::Console {

void Write(LogLevel level, std::string_view message, fmt::format_args values);

template <typename... Values>
void Info(std::string_view message, const Values&... values) {
  Write(LogLevel::Information, message, fmt::make_format_args(values...));
}

template <typename... Values>
void Warning(std::string_view message, const Values&... values) {
  Write(LogLevel::Warning, message, fmt::make_format_args(values...));
}

template <typename... Values>
void Error(std::string_view message, const Values&... values) {
  Write(LogLevel::Error, message, fmt::make_format_args(values...));
}

}  // namespace Engine::Console

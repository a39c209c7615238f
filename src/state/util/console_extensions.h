#pragma once

#include <string>

// Marks up text for the log. No console that the game writes to shows styles, so the text comes back as it
// is.
namespace Brinehold::ConsoleExtensions {

enum class LogFont { Normal, Bold, Italic };

inline std::string Bold(std::string str) { return str; }
inline std::string Italic(std::string str) { return str; }
inline std::string Color(std::string str, const std::string& /*clr*/) { return str; }
inline std::string Size(std::string str, int /*size*/) { return str; }
inline std::string FormatText(std::string txt, LogFont /*logFont*/ = LogFont::Normal,
                              const std::string& /*color*/ = {}) {
  return txt;
}

}  // namespace Brinehold::ConsoleExtensions

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/drive/commands.h"

namespace Brinehold::Drive {

// Commands, one to a line. Reading and playing throw Failure with the name, the line and the reason.
// `include FILE` stands for the lines of that file, which is looked for beside the script that names it.
class Script {
 public:
  explicit Script(std::string_view text, std::string name = "script",
                  const Commands& commands = StandardCommands());

  // Leaves the game as the last line left it, so a test can look at it or play on.
  void Play(Driver& driver) const;

 private:
  struct Line {
    std::string Source;
    int Number = 0;
    std::string Text;
    Step Run{};
  };

  void ReadLines(std::string_view text, const std::string& source, const Commands& commands);
  void Read(Line line, const Commands& commands);
  void Include(const std::filesystem::path& path, const Commands& commands);
  static std::string Blame(const Line& line, std::string_view reason);

  int _includeDepth = 0;
  std::vector<Line> _lines;
  std::vector<std::string> _expectedLogTexts;
  size_t _linesToLastRestart = 0;
};

}  // namespace Brinehold::Drive

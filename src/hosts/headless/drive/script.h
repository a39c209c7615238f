#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/drive/commands.h"

namespace Brinehold::Drive {

// Commands, one to a line. Reading and playing throw Failure with the name, the line and the reason.
class Script {
 public:
  explicit Script(std::string_view text, std::string name = "script",
                  const Commands& commands = StandardCommands());

  // Leaves the game as the last line left it, so a test can look at it or play on.
  void Play(Driver& driver) const;

 private:
  struct Line {
    int Number = 0;
    std::string Text;
    Step Run{};
  };

  void Read(Line line, const Commands& commands);
  std::string Blame(const Line& line, std::string_view reason) const;

  std::string _name;
  std::vector<Line> _lines;
  std::vector<std::string> _expectedLogTexts;
  size_t _linesToLastRestart = 0;
};

}  // namespace Brinehold::Drive

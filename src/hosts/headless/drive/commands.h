#pragma once

#include <functional>
#include <map>
#include <string>

#include "hosts/headless/drive/driver.h"
#include "hosts/targets/arguments.h"

namespace Brinehold::Drive {

// One line of a script, ready to be played.
using Step = std::function<void(Driver&)>;

struct Command {
  std::string Usage;  // What follows the name, for the help.
  // Takes the line's arguments. The whole script is read before its first step is played.
  std::function<Step(Arguments&)> Read;
};

// By name. A test can add its own to a copy.
using Commands = std::map<std::string, Command, std::less<>>;

const Commands& StandardCommands();

}  // namespace Brinehold::Drive

// brinehold-drive: the real game with no window, played by a script.

#include <fstream>
#include <iostream>
#include <iterator>

#include "hosts/common/host_error.h"
#include "hosts/common/parsing.h"
#include "hosts/headless/drive/script.h"
#include "hosts/native/command_line.h"
#include "hosts/native/window_size.h"

namespace Brinehold::Drive {
namespace {

// What the command line fills in. The initial values are the defaults, and the time and the size
// stay text until Play parses them.
struct Options {
  DriverOptions Run;
  Engine::Addresses Servers = DemoTown::Servers();
  std::string Now = "2026-06-01T12:00:00";
  std::string Size = "540x1170";
  std::string ScriptPath;
};

// Built from the same table that scripts are read with, so the help cannot fall behind the
// commands.
std::string CommandHelp() {
  std::string help = "Commands (a TARGET is \"visible text\", @ObjectName or X Y; see docs/scripts.md):";
  for (const auto& [name, command] : StandardCommands())
    help += fmt::format("\n  {} {}", name, command.Usage);
  return help;
}

// The parser keeps references to these fields and writes to them when it parses, so the options
// must outlive it. Defaults are captured here for the help text, and so must be set already.
void Declare(CLI::App& commandLine, Options& options) {
  commandLine.add_option("--data-dir", options.Run.DataFolder,
                         "Where the saves are; a temporary folder if not given");
  commandLine.add_option("--seed", options.Run.Seed, "The seed of all chance")->capture_default_str();
  commandLine.add_option("--now", options.Now, "The date and time at the launch")->capture_default_str();
  commandLine.add_option("--size", options.Size, "The screen in pixels, held upright")->capture_default_str();
  commandLine.add_option("--poi-url", options.Servers.PointsOfInterest, "A real server for the places");
  commandLine.add_option("--tile-url", options.Servers.Tiles,
                         "A real server for the map, with {z}, {x} and {y}");
  commandLine.add_flag("--debug-panel", options.Run.App.HasDebugPanel, "Offer the debug panel");
  commandLine.add_flag("--helm", options.Run.HasHelm, "Steer by keys and the stick, as in the demo voyage");
  commandLine.add_flag("--contrast", options.Run.MeasuresContrast,
                       "Beside each shot FILE.png, FILE.contrast.tsv: how well each label stands out");
  commandLine.add_option("SCRIPT", options.ScriptPath, "The script; - reads standard input");
  commandLine.footer(CommandHelp());
}

Script ReadScript(const std::string& path) {
  const auto textOf = [](std::istream& stream) { return std::string(std::istreambuf_iterator{stream}, {}); };
  if (path.empty()) throw HostError("Name a script, or - for standard input; --help lists the commands");
  if (path == "-") return Script{textOf(std::cin), "stdin"};
  std::ifstream file{path};
  // On Linux a directory can be opened as a stream, so a good stream alone does not prove there is
  // a script to read.
  if (!file || std::filesystem::is_directory(path)) throw HostError("Cannot read the script " + path);
  return Script{textOf(file), path};
}

// Checks the size, the time and the whole script before the driver is made, so a mistake in any of
// them costs no launch.
void Play(const Options& options) {
  const auto size = WindowSize::Parse(options.Size);
  const auto now = ParseTimestamp(options.Now);
  if (!now)
    throw HostError(fmt::format("--now: \"{}\" is not a time such as 2026-06-01T12:00:00", options.Now));
  const Script script = ReadScript(options.ScriptPath);

  Driver driver{options.Run};
  HeadlessDevice& device = driver.Device();
  device.Servers = options.Servers;
  // The size may be given either way round: 1170x540 also becomes 540 wide and 1170 high.
  device.Screen.PortraitWidth = std::min(size.Width, size.Height);
  device.Screen.PortraitHeight = std::max(size.Width, size.Height);
  // The clock counts whole seconds here, so a fraction is rounded to the nearest: 10.6 becomes 11.
  device.Clock.Wall = Engine::UtcTime{std::chrono::seconds{std::llround(*now)}};

  script.Play(driver);
  // A script may have ended the game itself; only a game still going is quit.
  if (!driver.HasEnded()) driver.Quit();
}

}  // namespace
}  // namespace Brinehold::Drive

int main(int argc, char** argv) {
  CLI::App commandLine{"Plays Brinehold from a script, with no window.", "brinehold-drive"};
  Brinehold::Drive::Options options;
  Brinehold::Drive::Declare(commandLine, options);
  // Play runs inside RunProgram, after the parsing, so the options are filled by then and whatever
  // it throws becomes a message and a failing status.
  return Brinehold::RunProgram(commandLine, argc, argv, [&] { Brinehold::Drive::Play(options); });
}

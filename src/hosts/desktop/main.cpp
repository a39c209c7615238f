// brinehold: the game in a window on Linux.

#include "hosts/common/disk_files.h"
#include "hosts/common/host_error.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/native/command_line.h"
#include "hosts/native/folders.h"

namespace Brinehold {
namespace {

constexpr char SettingsFile[] = "settings.json";
constexpr char LocalGpsd[] = "127.0.0.1";

// Without a file the defaults hold. A file that is there but wrong throws a HostError with its
// full path, so the user knows which one to mend.
Settings ReadUserSettings() {
  const auto folder = Folders::UserConfig();
  const DiskFiles config{folder};
  if (!config.Exists(SettingsFile)) return {};
  return Settings::Parse(config.Read(SettingsFile), (folder / SettingsFile).string());
}

// Only declares the options; ReadOptions fetches them by the same names, so a name changed here
// must change there too.
void Declare(CLI::App& commandLine) {
  auto* at = commandLine.add_option("--at", "Sail the live map from this place, steered by keys")
                 ->type_name("LAT,LON");
  // The value may be left out, and excluding --at means that a start and a receiver are not both
  // given.
  commandLine.add_option("--gps", "Sail the live map with a receiver behind gpsd")
      ->type_name("[HOST:PORT]")
      ->expected(0, 1)
      ->excludes(at);
  commandLine.add_option("--data-dir", "Where the saves are")->type_name("DIR");
  commandLine.add_option("--size", "The window's size")->type_name("WIDTHxHEIGHT");
  commandLine.add_option("--poi-url", "The server for the places")->type_name("URL");
  commandLine.add_option("--tile-url", "The server for the map, with {z}, {x} and {y}")->type_name("URL");
  commandLine.add_option("--remote-config-url", "The remote configuration")->type_name("URL");
  commandLine.add_option("--connectivity-address", "Who answers the connection check")
      ->type_name("IP[:PORT]");
  commandLine.add_flag("--debug-panel", "Offer the debug panel");
  commandLine.footer("The four addresses can also be kept in ~/.config/brinehold/settings.json.");
}

DesktopOptions ReadOptions(const CLI::App& commandLine) {
  // Tells an option that was not given, nullopt, from one given with an empty value.
  const auto given = [&](const char* name) {
    const CLI::Option* option = commandLine[name];
    return *option ? std::optional{option->as<std::string>()} : std::nullopt;
  };

  // The settings file is read first, whatever the command line holds, so a faulty file stops the
  // program even when the options would replace all its addresses.
  DesktopOptions options{.Network = ReadUserSettings(),
                         .HasDebugPanel = commandLine.count("--debug-panel") > 0};
  if (const auto at = given("--at")) {
    options.Start = GeoPoint::Parse(*at);
    if (!options.Start)
      throw HostError(fmt::format("--at: \"{}\" is not a place such as 52.519,13.387", *at));
  }
  // A bare --gps arrives as an empty text and stands for a gpsd on this machine.
  if (const auto gpsd = given("--gps")) options.GpsdAddress = gpsd->empty() ? LocalGpsd : *gpsd;
  if (const auto size = given("--size")) options.Size = WindowSize::Parse(*size);
  const auto dataFolder = given("--data-dir");
  options.DataFolder = dataFolder ? std::filesystem::path{*dataFolder} : Folders::UserData();

  // An option wins over the file, and the file over the default. With tile_url in the file and
  // --tile-url on the command line, the latter is used. The ad keys have no option and come from
  // the file alone.
  const auto overrule = [&](const char* name, std::string& setting) {
    setting = given(name).value_or(setting);
  };
  overrule("--poi-url", options.Network.Servers.PointsOfInterest);
  overrule("--tile-url", options.Network.Servers.Tiles);
  overrule("--remote-config-url", options.Network.Servers.RemoteConfig);
  overrule("--connectivity-address", options.Network.ConnectivityAddress);
  return options;
}

}  // namespace
}  // namespace Brinehold

int main(int argc, char** argv) {
  CLI::App commandLine{"Brinehold. With no option it starts the demo voyage, which uses no network.",
                       "brinehold"};
  Brinehold::Declare(commandLine);
  // The options are read inside the callback because before parsing none of them would count as
  // given. The temporary they make lives until RunOnDesktop returns, which the host's reference to
  // it needs.
  return Brinehold::RunProgram(commandLine, argc, argv,
                               [&] { Brinehold::RunOnDesktop(Brinehold::ReadOptions(commandLine)); });
}

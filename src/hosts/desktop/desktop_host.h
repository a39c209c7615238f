#pragma once

#include <filesystem>
#include <optional>

#include "hosts/common/geo_point.h"
#include "hosts/common/settings.h"
#include "hosts/native/window_size.h"

namespace Brinehold {

// With neither a start nor a receiver, this is the demo voyage.
struct DesktopOptions {
  std::optional<GeoPoint> Start;           // On the live map, steered by keys.
  std::optional<std::string> GpsdAddress;  // On the live map, following a receiver.
  std::filesystem::path DataFolder;
  std::optional<WindowSize> Size;
  Settings Network;
  bool HasDebugPanel = false;
};

// Runs the game in a window until the player closes it.
void RunOnDesktop(const DesktopOptions& options);

}  // namespace Brinehold

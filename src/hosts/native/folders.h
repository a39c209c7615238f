#pragma once

#include <filesystem>

// Where things are on a Linux machine. Each throws HostError when it cannot tell.
namespace Brinehold::Folders {

// The baked assets: "assets" beside the program, or else where the build put them.
std::filesystem::path Assets();
// The user's own, by the XDG conventions.
std::filesystem::path UserData();
std::filesystem::path UserConfig();

}  // namespace Brinehold::Folders

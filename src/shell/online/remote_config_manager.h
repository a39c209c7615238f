#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "platform/remote_config.h"

// The remote configuration's defaults, its one fetch of a launch, and what the game reads from it.
namespace Brinehold::RemoteConfigManager {

// The fetch has ended, whatever came of it.
inline Engine::Event<> OnRemoteConfigInited;

Engine::RemoteValues& Defaults();
// Leaves alone a default that is there already.
void InitDefaultsParameters();
void SetDefaultsParameters();
Engine::Routine FetchDataAsync();
bool IsRemoteConfigReady();

// False until the configuration is ready.
bool AreInterstitialEnabled();
// Throws when it falls back on a default that does not exist.
std::string GetRemoteConfigValueOrDefault(const std::string& key, bool useDefaults = false);

}  // namespace Brinehold::RemoteConfigManager

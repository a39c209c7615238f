#pragma once

#include <memory>

#include "platform/device.h"

namespace Brinehold {

// The parts of a device in which the live map and the demo voyage differ.
struct NetworkChoice {
  std::unique_ptr<Engine::IHttp> Http;
  std::unique_ptr<Engine::IReachability> Reachability;
  Engine::Addresses Servers;
};

}  // namespace Brinehold

#pragma once

#include <memory>
#include <string_view>

#include "hosts/native/endpoint.h"
#include "hosts/simulated/simulated_parts.h"

struct gps_data_t;

namespace Brinehold {

// Feeds the location service from a receiver behind gpsd.
class GpsdReceiver {
 public:
  // `address` is "HOST" or "HOST:PORT". Throws HostError when no gpsd answers there.
  GpsdReceiver(Engine::SimulatedLocation& location, const Engine::IClock& clock, std::string_view address);
  ~GpsdReceiver();

  // Call once a frame: takes what has arrived, and reconnects when gpsd has gone away.
  void Poll();

 private:
  bool Connect();
  void Disconnect();
  void TakeReport();

  Engine::SimulatedLocation& _location;
  const Engine::IClock& _clock;
  Endpoint _endpoint;
  std::unique_ptr<gps_data_t> _session;  // Empty while disconnected.
  double _nextAttemptSeconds = 0;
};

}  // namespace Brinehold

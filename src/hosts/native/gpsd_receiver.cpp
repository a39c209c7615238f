/*
 * Keeps a session with gpsd and turns its reports into moves or signal losses of a
 * SimulatedLocation. The constructor insists on a first connection; after that a failed read ends
 * the session and a later Poll opens a new one. Location and clock are held by reference and must
 * outlive the receiver, whose destructor still reports the lost signal.
 */
#include "hosts/native/gpsd_receiver.h"

#include <fmt/core.h>
#include <gps.h>

#include <cmath>

#include "hosts/common/geo_point.h"
#include "hosts/common/host_error.h"

namespace Brinehold {
namespace {

constexpr double ReconnectSeconds = 5;
// Caps the reads of one Poll, so that a steady stream cannot hold up the frame.
constexpr int MostReportsInOneFrame = 64;

// In metres. A receiver that gives no estimate leaves it to gpsd, which may not know either.
std::optional<float> HorizontalError(const gps_fix_t& fix) {
  if (std::isfinite(fix.eph) && fix.eph > 0) return static_cast<float>(fix.eph);
  // The errors along the two axes combine as the sides of a right angle: 3 and 4 metres give 5.
  if (std::isfinite(fix.epx) && std::isfinite(fix.epy))
    return static_cast<float>(std::hypot(fix.epx, fix.epy));
  return std::nullopt;
}

}  // namespace

GpsdReceiver::GpsdReceiver(Engine::SimulatedLocation& location, const Engine::IClock& clock,
                           std::string_view address)
    : _location(location), _clock(clock), _endpoint(Endpoint::Parse(address, DEFAULT_GPSD_PORT)) {
  if (!Connect()) throw HostError(fmt::format("No gpsd answers at {}:{}", _endpoint.Host, _endpoint.Port));
}

GpsdReceiver::~GpsdReceiver() { Disconnect(); }

void GpsdReceiver::Poll() {
  if (!_session && (_clock.SteadySeconds() < _nextAttemptSeconds || !Connect())) return;

  for (int i = 0; i < MostReportsInOneFrame && gps_waiting(_session.get(), 0); ++i) {
    // Cleared so that a MODE_SET left by an earlier report is not taken for this one's.
    _session->set = 0;
    if (gps_read(_session.get(), nullptr, 0) < 0) return Disconnect();
    if (_session->set & MODE_SET) TakeReport();
  }
}

bool GpsdReceiver::Connect() {
  // Set before the attempt, so that failures are spaced too: a try at 12 s allows the next at 17
  // s.
  _nextAttemptSeconds = _clock.SteadySeconds() + ReconnectSeconds;
  auto session = std::make_unique<gps_data_t>();
  if (gps_open(_endpoint.Host.c_str(), _endpoint.Port.c_str(), session.get()) != 0) return false;
  gps_stream(session.get(), WATCH_ENABLE | WATCH_JSON, nullptr);
  // Stored only once it is open, so a session that is not empty is one that needs gps_close.
  _session = std::move(session);
  return true;
}

void GpsdReceiver::Disconnect() {
  if (_session) gps_close(_session.get());
  _session.reset();
  _location.LoseSignal();
}

// A receiver that has lost the sky may go on sending a plausible position: only the mode tells.
void GpsdReceiver::TakeReport() {
  const gps_fix_t& fix = _session->fix;
  const GeoPoint place{fix.latitude, fix.longitude};
  if (fix.mode < MODE_2D) {
    _location.LoseSignal();
  } else if (place.IsValid()) {
    // An invalid place with a good mode changes nothing: the last place stands.
    _location.MoveTo(place.Latitude, place.Longitude, HorizontalError(fix));
  }
}

}  // namespace Brinehold

/*
 * Plays gpsd's side on a loopback socket and checks what GpsdReceiver makes of the reports. Report
 * sends one line of JSON, and Reaches polls the receiver until the expected latitude turns up in
 * the SimulatedLocation. Connect must come before both, as it makes the receiver and the client
 * socket that they use.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>

#include "hosts/common/descriptor.h"
#include "hosts/common/host_error.h"
#include "hosts/native/gpsd_receiver.h"

namespace Brinehold {
namespace {

using namespace Engine;

// Speaks gpsd's side of the protocol on loopback.
class Gpsd : public testing::Test {
 protected:
  // With port 0 the system picks a free one, which getsockname reads back. The socket is bound but
  // not listening, so connections are refused until Connect.
  Gpsd() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_listener.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(_listener.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    _address = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }

  void Connect() {
    // The receiver connects in its constructor, so listening comes first. The connection then
    // waits in the backlog for accept.
    listen(_listener.Get(), 1);
    _receiver.emplace(_location, _clock, _address);
    _client.emplace(accept(_listener.Get(), nullptr, nullptr));
    _location.Start(1, 1);
  }

  void Report(int mode, double latitude, std::string_view more = "") {
    const std::string line = fmt::format(R"({{"class":"TPV","mode":{},"lat":{},"lon":151.1{}}})"
                                         "\r\n",
                                         mode, latitude, more);
    ASSERT_GT(send(_client->Get(), line.data(), line.size(), MSG_NOSIGNAL), 0);
  }

  // Runs frames for a moment, or until there is a fix at that latitude.
  bool Reaches(float latitude, int frames = 2000) {
    // The latitudes used are exact in single precision, so plain equality will do.
    for (; frames > 0 && _location.LastFix().Latitude != latitude; --frames) {
      _receiver->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return _location.LastFix().Latitude == latitude;
  }

  Descriptor _listener{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
  std::string _address;
  std::optional<Descriptor> _client;
  SimulatedClock _clock;
  SimulatedLocation _location{_clock};
  std::optional<GpsdReceiver> _receiver;
};

TEST_F(Gpsd, AVoidFixIsNoFixHoweverPlausible) {
  Connect();
  Report(1, -33.5);
  EXPECT_FALSE(Reaches(-33.5f, 50));
  EXPECT_EQ(_location.Status(), LocationStatus::Initializing);
  // Coming over the same connection, this fix shows that the void one was not merely undelivered.
  Report(2, -33.75);
  EXPECT_TRUE(Reaches(-33.75f));
}

TEST_F(Gpsd, EachFixCarriesTheReceiversHorizontalError) {
  Connect();
  Report(3, -33.5, R"(,"eph":12.5)");
  ASSERT_TRUE(Reaches(-33.5f));
  EXPECT_FLOAT_EQ(_location.LastFix().AccuracyMeters, 12.5f);
  // Errors of 3 m east and 4 m north combine to 5 m.
  Report(3, -33.75, R"(,"epx":3,"epy":4)");
  ASSERT_TRUE(Reaches(-33.75f));
  EXPECT_FLOAT_EQ(_location.LastFix().AccuracyMeters, 5);
  Report(3, -34);
  ASSERT_TRUE(Reaches(-34));
  EXPECT_FLOAT_EQ(_location.LastFix().AccuracyMeters, 1) << "As good as the service was asked for";
}

TEST_F(Gpsd, ReconnectsAfterTheDaemonHasGoneAway) {
  Connect();
  _client.reset();
  _clock.Advance(60);
  // No report has been sent yet, so this only gives the receiver 50 frames to connect again. The
  // accept below does not wait for it.
  Reaches(-34, 50);
  _client.emplace(accept(_listener.Get(), nullptr, nullptr));
  Report(3, -34);
  EXPECT_TRUE(Reaches(-34));
}

TEST_F(Gpsd, NobodyListeningIsAnErrorAtTheStart) {
  EXPECT_THROW(GpsdReceiver(_location, _clock, _address), HostError);
}

}  // namespace
}  // namespace Brinehold

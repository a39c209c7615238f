/*
 * Walks three devices through the lobby and, at three steps, checks a text on device 2's screen,
 * captures the frame and writes it out as a PNG. Each step builds on the one before.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/renderer.h"
#include "grid/network/party.h"
#include "hosts/headless/offscreen_context.h"

namespace Hexmarch {
namespace {

// The game never opens this screen. To see it, look for these pictures among the temporary files.
TEST(NetworkLobby, IsDrawnAtEachStep) {
  const Brinehold::OffscreenContext context;
  Party party{3};
  Engine::Pixels last;
  const auto shoot = [&](const std::string& name, std::string_view text) {
    // Shows also brings device 2's screen to the front, so it has to run before Capture.
    EXPECT_TRUE(party.Shows(2, text)) << text;
    Engine::Pixels picture = Engine::World::Get<Engine::Renderer>().Capture();
    // A step that changes nothing on the screen fails here. The first picture is compared with a
    // default one.
    EXPECT_TRUE(picture.Bytes != last.Bytes) << name;
    std::ofstream{testing::TempDir() + name + ".png", std::ios::binary} << Engine::EncodePng(picture);
    last = std::move(picture);
  };

  shoot("network_connect", "Not connected");
  party.Connect(0, "Anne");
  party.Fill(0, "CreateRoomNameInput", "Gull Cove");
  party.Tap(0, "CreateRoomButton");
  party.Sit(0, 0);
  party.Connect(1, "Bartholomew Longshanks the Younger");
  party.Tap(1, "QuickMatchButton");
  party.Connect(2, "Mary");
  party.Tap(2, "RefreshButton");
  shoot("network_lobby", "2/3");
  party.Tap(2, "JoinButton");
  party.Fill(2, "PlayerNumber", "2");
  shoot("network_room", "Room joined");
}

}  // namespace
}  // namespace Hexmarch

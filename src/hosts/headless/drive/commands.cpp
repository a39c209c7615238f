#include "hosts/headless/drive/commands.h"

#include "engine/scene/scenes.h"
#include "hosts/headless/drive/failure.h"
#include "hosts/headless/drive/gpx.h"

namespace Brinehold::Drive {
namespace {

// A command with no arguments.
Command Plain(Step step) {
  return {"", [step = std::move(step)](Arguments&) { return step; }};
}

Step ExpectScene(Arguments& arguments) {
  return [index = arguments.TakeNumber("a scene's index")](Driver& driver) {
    const auto active = [] { return Engine::World::Get<Engine::Scenes>().ActiveIndex(); };
    if (!driver.WaitUntil([&] { return active() == index; })) Fail("the scene is {}", active());
  };
}

Step ExpectLog(Arguments& arguments) {
  return [text = arguments.TakeText()](Driver& driver) { driver.ExpectLog(text); };
}

Step Wait(Arguments& arguments) {
  return [seconds = arguments.TakeDuration()](Driver& driver) { driver.Wait(seconds); };
}

Step MoveClock(Arguments& arguments) {
  const std::chrono::duration<double> shift{arguments.TakeNumber("a number of seconds")};
  if (std::chrono::abs(shift) > std::chrono::years{1000}) Fail("the clock does not reach that far");
  return [shift](Driver& driver) {
    driver.Device().Clock.Wall += std::chrono::round<std::chrono::microseconds>(shift);
  };
}

Step Fix(Arguments& arguments) {
  const GeoPoint place{arguments.TakeNumber("a latitude"), arguments.TakeNumber("a longitude")};
  if (!place.IsValid()) Fail("that place is not on the earth");
  return [place](Driver& driver) { driver.Device().Location.MoveTo(place.Latitude, place.Longitude); };
}

Step FollowRoute(Arguments& arguments) {
  return [route = ReadGpx(arguments.TakeWord("a GPX file"))](Driver& driver) {
    double elapsed = 0;
    for (const RoutePoint& point : route) {
      driver.Wait(point.Seconds - std::exchange(elapsed, point.Seconds));
      driver.Device().Location.MoveTo(point.Place.Latitude, point.Place.Longitude);
    }
  };
}

Step SetOnline(Arguments& arguments) {
  return [on = arguments.TakeSwitch()](Driver& driver) { driver.Device().Reachability.IsOnline = on; };
}

Step SetPermission(Arguments& arguments) {
  return [on = arguments.TakeSwitch()](Driver& driver) { driver.Device().Location.IsPermitted = on; };
}

Step Shot(Arguments& arguments) {
  return [png = arguments.TakeWord("a PNG file")](Driver& driver) { driver.SaveScreenshot(png); };
}

}  // namespace

const Commands& StandardCommands() {
  static const Commands commands = {
      {"expect-scene", {"INDEX", ExpectScene}},
      {"expect-log", {"\"text\"", ExpectLog}},

      {"wait", {"SECONDS", Wait}},
      {"clock", {"SECONDS", MoveClock}},

      {"fix", {"LAT LON", Fix}},
      {"no-fix", Plain([](Driver& driver) { driver.Device().Location.LoseSignal(); })},
      {"route", {"FILE.gpx", FollowRoute}},
      {"online", {"on|off", SetOnline}},
      {"permission", {"on|off", SetPermission}},

      {"pause", Plain([](Driver& driver) { driver.Game().Pause(); })},
      {"resume", Plain([](Driver& driver) { driver.Game().Resume(); })},
      {"quit", Plain(&Driver::Quit)},
      {"kill", Plain(&Driver::Kill)},
      {"restart", Plain(&Driver::Restart)},

      {"shot", {"FILE.png", Shot}},
  };
  return commands;
}

}  // namespace Brinehold::Drive

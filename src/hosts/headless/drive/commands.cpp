/*
 * Defines the commands of a drive script and the table that names them. Each entry pairs a usage
 * text with a function that takes the arguments and returns a Step, and the step later acts on the
 * driver. Wrong arguments therefore fail while the command is read, before it touches the game. A
 * step captures its values by copy, because it may run when the Arguments are gone. Touches go
 * through Hand, expectations through the checks, and changes to the simulated device straight to
 * its parts.
 */
#include "hosts/headless/drive/commands.h"

#include <cctype>

#include "engine/scene/world.h"
#include "exploration/player/player_controller.h"
#include "hosts/headless/drive/checks.h"
#include "hosts/headless/drive/gpx.h"
#include "hosts/headless/drive/grants.h"
#include "hosts/headless/drive/hand.h"
#include "hosts/headless/drive/land_commander.h"
#include "hosts/headless/drive/launches.h"
#include "hosts/headless/drive/mini_game_player.h"
#include "hosts/headless/drive/rough.h"
#include "hosts/headless/drive/sea_captain.h"
#include "hosts/headless/drive/services.h"
#include "hosts/targets/failure.h"
#include "hosts/targets/sight.h"

namespace Brinehold::Drive {
namespace {

// A command with no arguments.
Command Plain(Step step) {
  // Arguments are ignored here, and the same step is handed back for each use of the command.
  return {"", [step = std::move(step)](Arguments&) { return step; }};
}

// A command whose one argument is a target.
Command OnTarget(std::function<void(Driver&, const Target&)> act) {
  return {"TARGET", [act = std::move(act)](Arguments& arguments) -> Step {
            // The target is taken when the step is made, and `act` is copied so that one entry can
            // make many steps.
            return [act, target = arguments.TakeTarget()](Driver& driver) { act(driver, target); };
          }};
}

Command Comparison(Change change) {
  // Binds the direction, so that three commands share ExpectChange.
  return OnTarget([change](Driver& driver, const Target& target) { ExpectChange(driver, target, change); });
}

void Tap(Driver& driver, const Target& target) {
  Hand hand{driver};
  hand.Tap(hand.Aim(target));
}

// Leaves the finger down for later move and release commands. Each of them makes a Hand of its
// own, so a press that lasts cannot depend on this object.
void Press(Driver& driver, const Target& target) {
  Hand hand{driver};
  hand.Press(hand.Aim(target));
}

void Move(Driver& driver, const Target& target) {
  Hand hand{driver};
  hand.Move(hand.Aim(target));
}

Step Hold(Arguments& arguments) {
  const Target target = arguments.TakeTarget();
  // The target is taken in the statement before, since arguments come off in the order in which
  // they are written.
  return [target, seconds = arguments.TakeDuration()](Driver& driver) {
    Hand hand{driver};
    hand.Tap(hand.Aim(target), seconds);
  };
}

Step Drag(Arguments& arguments) {
  const Target from = arguments.TakeTarget();
  arguments.TakeKeyword("to");
  return [from, to = arguments.TakeTarget()](Driver& driver) {
    // Waits for the destination first, so that no drag starts towards something that has not
    // appeared.
    if (!driver.WaitUntil([&] { return Sight::Middle(to).has_value(); }))
      Fail("{} is not there", to.Describe());
    Hand hand{driver};
    const Engine::Vec2 start = hand.Aim(from);
    // Measured again after aiming, since the place seen during the wait may be out of date by now.
    const auto end = Sight::Middle(to);
    if (!end) Fail("{} went out of view", to.Describe());
    hand.Drag(start, *end);
  };
}

Step Pinch(Arguments& arguments) {
  const auto factor = static_cast<float>(arguments.TakeNumber("a factor"));
  // Refused while reading: a zero or negative factor describes no pinch.
  if (factor <= 0) Fail("the factor must be above zero");
  return [factor](Driver& driver) { Hand{driver}.Pinch(factor); };
}

Step Type(Arguments& arguments) {
  return [text = arguments.TakeText()](Driver& driver) { Hand{driver}.Type(text); };
}

Step Key(Arguments& arguments) {
  std::string name = arguments.TakeWord("a key's name");
  // Key names are lower case, as ToInput makes them. The cast to unsigned char is needed because
  // tolower is undefined for a negative char.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // SDL calls this key "return", so "Enter" in a script becomes "enter" and then "return".
  if (name == "enter") name = "return";
  const double seconds = arguments.IsEmpty() ? 0 : arguments.TakeDuration();
  return [name, seconds](Driver& driver) { Hand{driver}.Key(name, seconds); };
}

Step Monkey(Arguments& arguments) {
  return [seconds = arguments.TakeDuration()](Driver& driver) { Hand{driver}.Monkey(seconds); };
}

Step ExpectTarget(Arguments& arguments) {
  const Target target = arguments.TakeTarget();
  // With a text the label must match it exactly; without one it is enough that the target is
  // there.
  if (!arguments.NextIsText()) return [target](Driver& driver) { Expect(driver, target); };
  return [target, text = arguments.TakeText()](Driver& driver) { ExpectText(driver, target, text); };
}

Step ExpectSceneIndex(Arguments& arguments) {
  constexpr double HighestIndex = 999;
  const double index = arguments.TakeNumber("a scene's index");
  // Only whole numbers from 0 to 999 equal their own clamped floor: 2.5 becomes 2, -1 becomes 0
  // and 1000 becomes 999, so all three fail. The cast to int below relies on this.
  if (index != std::clamp(std::floor(index), 0.0, HighestIndex)) Fail("that is no scene's index");
  return [index](Driver& driver) { ExpectScene(driver, static_cast<int>(index)); };
}

Step ExpectLog(Arguments& arguments) {
  return [text = arguments.TakeText()](Driver& driver) { driver.ExpectLog(text); };
}

Step Wait(Arguments& arguments) {
  return [seconds = arguments.TakeDuration()](Driver& driver) { driver.Wait(seconds); };
}

Step MoveClock(Arguments& arguments) {
  const std::chrono::duration<double> shift{arguments.TakeNumber("a number of seconds")};
  // The limit keeps the conversion to microseconds in range: 1000 years are about 3.2e16 of them,
  // far below the 9.2e18 that 64 bits hold.
  if (std::chrono::abs(shift) > std::chrono::years{1000}) Fail("the clock does not reach that far");
  return [shift](Driver& driver) {
    // Added to the wall time, so several moves add up and a negative one goes back.
    driver.Device().Clock.Wall += std::chrono::round<std::chrono::microseconds>(shift);
  };
}

Step Fix(Arguments& arguments) {
  // The braces matter: they evaluate from left to right, so the latitude is taken first.
  // Parentheses would leave the order open.
  const GeoPoint place{arguments.TakeNumber("a latitude"), arguments.TakeNumber("a longitude")};
  if (!place.IsValid()) Fail("that place is not on the earth");
  std::optional<float> accuracy;
  if (!arguments.IsEmpty()) {
    constexpr int WidestMeters = 10'000'000;  // A quarter of the way round the earth.
    const double meters = arguments.TakeNumber("an accuracy in metres");
    // Put as a negation so that a NaN, which fails every comparison, is refused too.
    if (!(meters >= 0 && meters <= WidestMeters)) Fail("an accuracy is from 0 to {} metres", WidestMeters);
    accuracy = static_cast<float>(meters);
  }
  return [place, accuracy](Driver& driver) {
    driver.Device().Location.MoveTo(place.Latitude, place.Longitude, accuracy);
  };
}

// The ship's place on the map, whatever the receiver said.
void PrintShip(Driver& driver) {
  driver.Game();
  const auto ship = Engine::FindFirst<PlayerController>();
  if (!ship) Fail("there is no ship on the map");
  const Coordinate place = ship->ShipLocation();
  // Six decimals are about 11 centimetres of latitude.
  fmt::print("ship {:.6f} {:.6f}\n", place.latitude, place.longitude);
}

Step FollowRoute(Arguments& arguments) {
  // The route is read together with the arguments, not when the step runs, and the step keeps its
  // own copy.
  return [route = ReadGpx(arguments.TakeWord("a GPX file"))](Driver& driver) {
    double elapsed = 0;
    for (const RoutePoint& point : route) {
      // Times count from the start of the route, so each wait is the difference from the point
      // before. Points at 0, 5 and 12 seconds give waits of 0, 5 and 7.
      driver.Wait(point.Seconds - std::exchange(elapsed, point.Seconds));
      driver.Device().Location.MoveTo(point.Place.Latitude, point.Place.Longitude, point.AccuracyMeters);
    }
  };
}

Step SetOnline(Arguments& arguments) {
  return [on = arguments.TakeSwitch()](Driver& driver) { driver.Device().Reachability.IsOnline = on; };
}

Step SetPermission(Arguments& arguments) {
  return [on = arguments.TakeSwitch()](Driver& driver) { driver.Device().Location.IsPermitted = on; };
}

// Writes over a file of the data folder with what no reader takes, as a failing card or a crash in a write
// might.
Step Damage(Arguments& arguments) {
  return [path = arguments.TakeWord("a file of the data folder")](Driver& driver) {
    Engine::IFiles& files = driver.Device().Files;
    // Checked when the step runs, as the game may write the file only during the script. A
    // mistyped name fails here and does not pass for damage done.
    if (!files.Exists(path)) Fail("there is no file {}", path);
    files.Write(path, "{ broken");
  };
}

void PrintTexts(Driver& driver) {
  driver.Game();
  fmt::print("{}\n", Sight::DescribeScreen());
}

Step Shot(Arguments& arguments) {
  return [png = arguments.TakeWord("a PNG file")](Driver& driver) { driver.SaveScreenshot(png); };
}

}  // namespace

const Commands& StandardCommands() {
  // Built on the first call and shared by all later ones. The text beside a function is the usage
  // of its arguments, so it has to change along with what the function takes. Entries such as
  // &Driver::Quit are member functions, called on the driver that the step is given.
  static const Commands commands = {
      {"tap", OnTarget(Tap)},
      {"hold", {"TARGET SECONDS", Hold}},
      {"press", OnTarget(Press)},
      {"move", OnTarget(Move)},
      {"release", Plain([](Driver& driver) { Hand{driver}.Release(); })},
      {"drag", {"TARGET to TARGET", Drag}},
      {"pinch", {"FACTOR", Pinch}},
      {"type", {"\"text\"", Type}},
      {"key", {"NAME [SECONDS]", Key}},

      {"expect", {"TARGET [\"exact text\"]", ExpectTarget}},
      {"expect-no", OnTarget(ExpectNo)},
      {"note", OnTarget(Note)},
      {"expect-same", Comparison(Change::Same)},
      {"expect-more", Comparison(Change::More)},
      {"expect-less", Comparison(Change::Less)},
      {"expect-scene", {"INDEX", ExpectSceneIndex}},
      {"expect-log", {"\"text\"", ExpectLog}},

      {"wait", {"SECONDS", Wait}},
      {"clock", {"SECONDS", MoveClock}},

      {"fix", {"LAT LON [ACCURACY]", Fix}},
      {"where", Plain(PrintShip)},
      {"no-fix", Plain([](Driver& driver) { driver.Device().Location.LoseSignal(); })},
      {"route", {"FILE.gpx", FollowRoute}},
      {"online", {"on|off", SetOnline}},
      {"permission", {"on|off", SetPermission}},
      {"service", ServiceCommand()},
      {"ask-consent", Plain([](Driver& driver) { driver.Device().HasAllowedAds = false; })},

      {"grant", GrantCommand()},
      {"battle", BattleCommand()},
      {"spawn", SpawnCommand()},
      {"mini-game", MiniGameCommand()},
      {"reveal", RevealCommand()},
      {"launch", LaunchCommand()},
      {"sea-battle", SeaBattleCommand()},

      {"pause", Plain([](Driver& driver) { driver.Game().Pause(); })},
      {"resume", Plain([](Driver& driver) { driver.Game().Resume(); })},
      {"quit", Plain(&Driver::Quit)},
      {"kill", Plain(&Driver::Kill)},
      {"lose-saves", Plain([](Driver& driver) { driver.Device().Files.Remove("Save"); })},
      {"damage", {"FILE", Damage}},
      {"restart", Plain(&Driver::Restart)},

      {"texts", Plain(PrintTexts)},
      {"shot", {"FILE.png", Shot}},
      {"monkey", {"SECONDS", Monkey}},
      {"rough", RoughCommand()},
  };
  return commands;
}

}  // namespace Brinehold::Drive

/*
 * Tests the scripts that play a game as a player would, mostly in a small harbour made for the
 * purpose. BuildHarbour sets up a camera, a buoy to click and the Market page, whose buttons
 * provide the awkward cases: disabled, covered, moving or scrolled out of view. FailureOf plays a
 * script in a fresh Driver and returns its failure as text. Tests that need the log, files, clock
 * or location hold a Driver of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "engine/ui/label.h"
#include "hosts/headless/drive/gpx.h"
#include "hosts/headless/drive/script.h"
#include "hosts/targets/failure.h"
#include "system/loopback_server.h"

namespace Brinehold::Drive {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

// A buoy in the scene that hears clicks.
class Buoy : public Component, public Ui::IClickHandler {
 public:
  // The log line is the only trace of a click, and scripts look for it with expect-log.
  void OnPointerClick(const Ui::Pointer&) override { Console::Info("buoy rang"); }
};

// A purse that keeps its gold in the preferences, above a long list of goods.
class Market : public Component {
 public:
  void Build(Ui::Builder& ui) {
    ui.Column([&] {
        _gold = ui.Add<Ui::Label>().Name("GoldLabel");
        Button(ui, "Earn", [this] { Earn(1200); });
        Button(ui, "Gamble", [this] { Earn(Random().Range(0, 1'000'000)); });
        Button(ui, "Sink", [] { Log::Error("The ship sank"); });
        Button(ui, "Locked", [] {})->SetInteractable(false);
        Button(ui, "Cover", [this] { _cover->SetActive(true); });
        Button(ui, "Slide", [this] { _slideSeconds = 1; });
        // Logs the time left when it is hit, so "0 s to go" proves that the tap waited until the
        // button stood still.
        _slider = Button(ui, "Drifter", [this] {
                    Console::Info("caught with {0} s to go", _slideSeconds);
                  }).Width(300);
        // Thirty rows with buttons 90 high need about 2700 units, of which 600 show, so "Good 27."
        // is reached only by scrolling.
        ui.Scroll([&] {
            // The full stop keeps the names apart: "Good 1" would also be found in "Good 12", but
            // "Good 1." is not.
            for (int i = 0; i < 30; ++i) Good(ui, "Good " + std::to_string(i) + ".");
          }).Height(600);
      })
        .Anchors({0, 1}, {1, 1})
        .Pivot(Ui::Anchor::Top);
    // Added after the column and filling the canvas, so once shown it lies over all the buttons
    // and the buoy.
    _cover = ui.Shape(Colors::Black).Fill().Hidden();
    // Adds nothing, but shows the gold already kept, which is how a restarted game gets its label
    // right.
    Earn(0);
  }

  void Update() override {
    _slideSeconds = std::max(0.0f, _slideSeconds - Time::Delta());
    // After a tap on "Slide" the button jumps 300 units aside and drifts back to 0 within one
    // second, where the clamp above holds it.
    _slider->SetAnchoredPosition({_slideSeconds * 300, 0});
  }

 private:
  Ui::Node<Ui::Button> Button(Ui::Builder& ui, const std::string& text, Action action) {
    // The label carries bold tags, yet scripts find it as plain "Earn"; the object is named
    // "EarnButton" for lookups with @.
    return ui.Stack([&] { ui.Add<Ui::Label>(Text::TextStyle{}, "<b>" + text + "</b>"); })
        .Name(text + "Button")
        .Height(90)
        .With<Ui::Button>()
        .OnClick(*this, std::move(action));
  }

  void Good(Ui::Builder& ui, const std::string& name) {
    ui.Row([&] {
      ui.Add<Ui::Label>(Text::TextStyle{}, name).Grow();
      Button(ui, "Buy", [name] { Console::Info("bought {0}", name); });
    });
  }

  void Earn(int amount) {
    // The sum lives in the preferences and not in a field, so what the label says after a restart
    // depends on what was saved.
    IPreferences& preferences = CurrentDevice().Preferences;
    preferences.SetInt("Gold", preferences.GetInt("Gold") + amount);
    _gold->SetText(std::to_string(preferences.GetInt("Gold")));
  }

  Ref<Ui::Label> _gold;
  Ref<Ui::Rect> _slider;
  Ref<Object> _cover;
  float _slideSeconds = 0;
};

void BuildHarbour() {
  Spawn<Camera>();
  Object& buoy = Spawn<Buoy>().GetObject();
  buoy.SetPosition({0, -4, 10});
  buoy.Add<SphereCollider>();
  Ui::Builder ui;
  ui.ScreenCanvas(0, [&] { ui.View<Market>(); });
}

DriverOptions InHarbour(uint64_t seed = 1) { return {.Seed = seed, .App = {.FirstScene = BuildHarbour}}; }

// Empty when the script passes.
std::string FailureOf(std::string_view script) {
  try {
    // A new Driver for each script, so none starts with gold that another earned. Exceptions other
    // than Failure pass through to the test framework.
    Driver driver{InHarbour()};
    Script{script}.Play(driver);
    return "";
  } catch (const Failure& failure) {
    return failure.what();
  }
}

TEST(Scripts, ReachWhatAPlayerCouldReach) {
  // Each script has a harbour to itself. They cover comments, paths, holding, scrolling, choosing
  // one of many "Buy" buttons by its neighbour, dragging, moving targets, things in the scene and
  // a logged error that is expected.
  const char* scripts[] = {
      R"(tap "Earn"  # a comment
         expect @GoldLabel "1200")",
      R"(tap @Market/EarnButton
         note @GoldLabel
         hold @EarnButton 0.5
         expect-more @GoldLabel)",
      R"(expect-no "Good 27."
         tap @BuyButton beside "Good 27."
         expect-log "bought Good 27."
         tap "Buy" beside "Good 1."
         expect-log "bought Good 1.")",
      R"(drag "Good 5." to "Good 0."
         expect-no "Good 0.")",
      R"(tap "Slide"
         tap "Drifter"
         expect-log "caught with 0 s to go")",
      R"(tap @Buoy
         expect-log "buoy rang")",
      R"(tap "Sink"
         expect-log "ship sank")",
  };
  for (const char* script : scripts) EXPECT_EQ(FailureOf(script), "") << script;
}

TEST(Scripts, FailWithTheLineAndTheReason) {
  // The report need only be part of the failure. A label must match in full, so "120" fails
  // against "1200", while expect-log takes part of a line. One tap on the buoy rings once, so the
  // second expect-log "rang" must fail: a line that was found is not found again.
  const struct {
    const char* script;
    const char* report;
  } cases[] = {
      {"wait 1\ntap \"Locked\"", "script:2: tap \"Locked\": \"Locked\" is covered, disabled"},
      {"tap \"Cover\"\ntap \"Earn\"", "\"Earn\" is covered"},
      {"tap \"Cover\"\ntap @Buoy", "@Buoy is covered"},
      {"tap \"<b>\"", "\"<b>\" is not there"},
      {"tap \"Earn\"\nexpect @GoldLabel \"120\"", "@GoldLabel says \"1200\""},
      {"note @GoldLabel\ntap \"Earn\"\nexpect-same @GoldLabel", "said \"0\" and now says \"1200\""},
      {"tap \"Sink\"", "an error in the log: [Error] The ship sank"},
      {"tap @Buoy\nexpect-log \"rang\"\nexpect-log \"rang\"", "script:3:"},
      {"pause\ntap \"Earn\"\nexpect @GoldLabel \"1200\"", "says \"0\""},
      {"type \"Gull\"", "no text field"},
      {"quit\nwait 1\nrestart", "the game has ended"},
      {"tap \"Earn", "a quote is not closed"},
      {"wait soon", "expected a number of seconds, found \"soon\""},
      {"pause now", "\"now\" is one word too many"},
      {"fix 91 0", "not on the earth"},
      {"fix 47.3 -3.2 -1", "an accuracy is from 0"},
      {"where", "there is no ship on the map"},
      {"route nowhere.gpx", "cannot read nowhere.gpx"},
  };
  for (const auto& c : cases) EXPECT_THAT(FailureOf(c.script), HasSubstr(c.report)) << c.script;
}

TEST(Scripts, AnIncludedScriptIsFoundBesideItsOwnerAndBlamedByName) {
  const TemporaryFolder folder;
  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before a script reads it.
  std::ofstream{folder.Path() / "outer.play"} << "include inner.play";
  std::ofstream{folder.Path() / "inner.play"} << "tap \"Earn\"\ntap \"Sink\"";
  std::ofstream{folder.Path() / "loop.play"} << "include loop.play";
  const auto including = [&](const char* name) {
    return FailureOf("include " + (folder.Path() / name).string());
  };
  EXPECT_THAT(including("outer.play"), AllOf(HasSubstr("inner.play:2"), HasSubstr("ship sank")));
  // The script includes itself, which must end in a report and not in endless recursion.
  EXPECT_THAT(including("loop.play"), HasSubstr("include each other"));
  EXPECT_THAT(including("none.play"), HasSubstr("cannot read"));
}

TEST(Scripts, AFailureShowsWhatIsOnScreen) {
  // Asks for a scene that is not there, just to get the report. Left out of it are the disabled
  // button and the goods below the visible part of the list.
  EXPECT_THAT(FailureOf("expect-scene 3"),
              AllOf(HasSubstr("texts: \"0\" \"Earn\""), HasSubstr("@Buoy"), HasSubstr("@EarnButton"),
                    Not(HasSubstr("@LockedButton")), Not(HasSubstr("Good 29."))));
}

TEST(Scripts, AQuitAndAPauseKeepWhatAKillLoses) {
  // The first 1200 survive the restart, the second tap makes 2400, which the pause saves, and the
  // third makes 3600, which the kill throws away, so 2400 are left.
  EXPECT_EQ(FailureOf(R"(tap "Earn"
                         restart
                         expect @GoldLabel "1200"
                         tap "Earn"
                         pause
                         resume
                         tap "Earn"
                         expect @GoldLabel "3600"
                         kill
                         restart
                         expect @GoldLabel "2400")"),
            "");
}

TEST(Scripts, OneSeedPlaysTheSameGameTwice) {
  const auto outcomeOf = [](uint64_t seed) {
    Driver driver{InHarbour(seed)};
    // The monkey may hit "Sink", whose logged error would otherwise fail the script.
    driver.AllowError("The ship sank");
    Script{"tap \"Gamble\"\nmonkey 20\nquit"}.Play(driver);
    std::string outcome = driver.Device().Files.Read("preferences.json");
    for (const auto& entry : driver.Device().Log.Entries) outcome += entry.Line;
    return outcome;
  };
  EXPECT_EQ(outcomeOf(7), outcomeOf(7));
  // Without this, an outcome that ignored the seed would pass the line above.
  EXPECT_NE(outcomeOf(7), outcomeOf(8));
}

// The real game, its battles and its saves hold no chance of their own.
TEST(Scripts, OneSeedPlaysTheRealGameTheSameWayTwice) {
  const auto outcomeOf = [](uint64_t seed) {
    const TemporaryFolder folder;
    std::string outcome;
    {
      // The driver lives in a block of its own, so it is gone before the files it wrote are read.
      Driver driver{{.DataFolder = folder.Path(), .Seed = seed}};
      Script{R"(tap @PlayButton
                expect-scene 1
                launch level 1 1
                expect-scene 4
                monkey 20
                quit)"}
          .Play(driver);
      for (const auto& entry : driver.Device().Log.Entries) outcome += entry.Line + "\n";
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // A directory is listed in no fixed order, so unsorted files could make two equal runs differ.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::ifstream stream{file, std::ios::binary};
      // Relative, because each run has its own temporary folder and full paths would differ.
      outcome += file.lexically_relative(folder.Path()).string() + ":\n";
      outcome.append(std::istreambuf_iterator<char>{stream}, {});
    }
    return outcome;
  };
  const std::string first = outcomeOf(5);
  // Makes sure that a save is part of what is compared, since two outcomes without one could be
  // equal as well.
  EXPECT_THAT(first, HasSubstr("Player.json"));
  EXPECT_EQ(first, outcomeOf(5));
}

// And each point's error from its dilution of precision, or else as accurate as the game asked for.
TEST(Scripts, ARouteTakesTheTimeOfItsStampsAndTheErrorOfItsDilution) {
  const TemporaryFolder folder;
  const std::string gpx = folder.Path() / "walk.gpx";
  // The waypoint is no part of the track, and the second point names its attributes in the other
  // order. 12:00:07.5 at +02:00 is 10:00:07.5 UTC, so it comes 7.5 s after the first. The third
  // point has no stamp and adds 1 s, which makes the 8.5 s expected below.
  std::ofstream{gpx} << R"(<gpx xmlns="http://www.topografix.com/GPX/1/1"><wpt lat="1" lon="1"/><trk><trkseg>
      <trkpt lat="47.31" lon="-3.2"><time>2020-01-01T10:00:00Z</time></trkpt>
      <trkpt lon="-3.2" lat="47.32"><time>2020-01-01T12:00:07.5+02:00</time></trkpt>
    </trkseg><trkseg><trkpt lat="47.33" lon="-3.25"><hdop>0.05</hdop></trkpt></trkseg></trk></gpx>)";

  Driver driver{InHarbour()};
  driver.Game();
  driver.Device().Location.Start(1, 1);
  const double start = driver.Device().Clock.SteadySeconds();
  Script{"route " + gpx}.Play(driver);

  EXPECT_NEAR(driver.Device().Clock.SteadySeconds() - start, 8.5, 0.05);
  EXPECT_FLOAT_EQ(driver.Device().Location.LastFix().Longitude, -3.25f);
  EXPECT_FLOAT_EQ(driver.Device().Location.LastFix().AccuracyMeters, 0.05f * MetersPerDilution);

  const std::string blurred = folder.Path() / "blurred.gpx";
  std::ofstream{blurred}
      << R"(<gpx><trk><trkseg><trkpt lat="1" lon="1"><hdop>-2</hdop></trkpt></trkseg></trk></gpx>)";
  EXPECT_THAT(FailureOf("route " + blurred), HasSubstr("no number from 0 on: \"-2\""));
}

TEST(Scripts, ARealServerAnswersAtTheFirstPollUnlessTheDeviceIsOffline) {
  const LoopbackServer server{LoopbackServer::Answer{200, "ahoy"}};
  Driver driver{InHarbour()};
  // Polled just once: value() throws if the answer is not there yet. Offline, the first poll must
  // have a result too, but a failed one.
  EXPECT_EQ(driver.Device().Http.Get({server.Url()})->Poll().value().Body, "ahoy");
  Script{"online off"}.Play(driver);
  EXPECT_FALSE(driver.Device().Http.Get({server.Url()})->Poll().value().Succeeded());
}

}  // namespace
}  // namespace Brinehold::Drive

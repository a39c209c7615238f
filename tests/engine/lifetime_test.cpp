/*
 * Records what components, routines and events do in a shared diary and compares the order of the
 * entries. Components are awakened, started, updated and destroyed as the world runs frames, so
 * the tests change something, advance the world and read the diary. The last tests cover the
 * length of a frame and the filling of log messages.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "support/test_world.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Holds a reference to the diary, which must outlive the component.
class Diarist : public Component {
 public:
  explicit Diarist(Diary& diary) : _diary(diary) {}

  // The first number is written as soon as the routine starts, before it waits for a frame.
  Routine Count(int frames) {
    for (int i = 0; i < frames; ++i) {
      Note(std::to_string(i));
      co_await NextFrame{};
    }
  }

  Routine CountThenWait() {
    // Waits for the inner routine to finish, its last frame included, before going on.
    co_await Count(2);
    Note("counted");
    co_await Seconds{1};
    Note("waited");
  }

  Routine DestroySelf() {
    co_await NextFrame{};
    // Destroying the object does not stop the code that is running: the next note is still
    // written, and the routine ends at the following wait.
    Destroy(GetObject());
    Note("still here");
    co_await NextFrame{};
    Note("too late");
  }

 protected:
  void Note(const std::string& what) { _diary.push_back(GetObject().Name() + " " + what); }

 private:
  Diary& _diary;
};

class Witness : public Diarist {
 public:
  using Diarist::Diarist;

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class Lifetime : public testing::Test {
 protected:
  template <typename T = Diarist>
  T& Make(std::string_view name, Object* parent = nullptr) {
    return Object::Create(name, parent).Add<T>(diary);
  }

  // Declared before the world so that it is destroyed after it, since components may still write
  // while the world goes down.
  Diary diary;
  TestWorld world;
};

TEST_F(Lifetime, ASceneWakesWhollyThenCompletesThenStarts) {
  auto& scenes = World::Get<Scenes>();
  const Ref<Object> old = Object::Create("old"), lasting = Object::Create("lasting");
  lasting->SurviveSceneChanges();
  scenes.Register(1, [&] {
    Make<Witness>("a");
    Make<Witness>("b");
    diary.push_back("built");
  });
  const auto load = scenes.LoadAsync(1);
  // Holds the finished load back: after five frames it reports itself ready, but the old scene is
  // still there and nothing has been built.
  load->AllowActivation(false);
  load->OnCompleted.Subscribe(world, [&] { diary.push_back("completed"); });
  world.RunFrames(5);
  EXPECT_EQ(load->Progress(), SceneLoad::ReadyProgress);
  EXPECT_TRUE(old);

  load->AllowActivation(true);
  world.RunFrames();
  // "built" comes first although both witnesses were added before it, so waking waits until the
  // whole scene exists.
  EXPECT_THAT(diary, ElementsAre("built", "a awake", "a enable", "b awake", "b enable", "completed",
                                 "a start", "b start", "a update", "b update"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(lasting);

  // An unknown scene number gives no load object and one log entry.
  EXPECT_FALSE(scenes.LoadAsync(9));
  EXPECT_EQ(world.Logged.Take("no scene 9"), 1);
}

TEST_F(Lifetime, AHiddenComponentSleepsUntilItIsShown) {
  Object& parent = Object::Create("parent");
  parent.SetActive(false);
  Make<Witness>("a", &parent);
  // Destroyed before it was ever shown, so it gets neither a waking nor a destroy call.
  Destroy(Make<Witness>("never", &parent).GetObject());
  world.RunFrames();
  EXPECT_THAT(diary, ElementsAre());

  parent.SetActive(true);
  // Destruction waits for the end of the frame, so the newly shown child still starts and updates
  // once.
  Destroy(parent);
  world.RunFrames();
  EXPECT_THAT(diary, ElementsAre("a awake", "a enable", "a start", "a update", "a disable", "a destroy"));
}

TEST_F(Lifetime, AnObjectMayBeDestroyedInsideItsOwnRoutine) {
  const Ref<Diarist> a = Make("a");
  const RoutineHandle routine = a->StartRoutine(a->DestroySelf());
  world.RunFrames(3);
  EXPECT_THAT(diary, ElementsAre("a still here"));
  EXPECT_FALSE(routine.IsRunning());
  // The reference notices that its target is gone and throws when used.
  EXPECT_THROW(a->IsActive(), std::logic_error);
}

TEST_F(Lifetime, RoutinesNestFollowTheTimeScaleAndEndWhenHidden) {
  Diarist& a = Make("a");
  a.StartRoutine(a.CountThenWait());
  EXPECT_THAT(diary, ElementsAre("a 0"));
  // The first frame writes "1", the second ends the count and begins the wait of one second.
  world.RunFrames(2);
  Time::SetScale(0.5f);
  // At half speed a second takes 120 frames, so the wait must still hold after 119.
  world.RunFrames(119);
  EXPECT_THAT(diary, ElementsAre("a 0", "a 1", "a counted"));
  world.RunFrames();
  EXPECT_EQ(diary.back(), "a waited");

  diary.clear();
  a.StartRoutine(a.CountThenWait());
  // Hiding ends the routine for good; showing the component again in the same frame does not
  // resume it.
  a.SetActive(false);
  a.SetActive(true);
  world.RunFrames(3);
  EXPECT_THAT(diary, ElementsAre("a 0"));
}

TEST_F(Lifetime, AnEventSurvivesWhatItsHandlersDo) {
  auto event = std::make_unique<Event<int>>();
  Tracked first, second, last;
  auto doomed = std::make_unique<Tracked>();
  // During its first call this handler removes itself and the second, destroys the owner of the
  // third and adds a new one. The removed ones must be skipped at once, and the new one waits for
  // the next raise.
  event->Subscribe(first, [&](int value) {
    diary.push_back("first " + std::to_string(value));
    event->Unsubscribe(first);
    event->Unsubscribe(second);
    doomed.reset();
    event->Subscribe(last, [&] {
      // Deletes the event while it is being raised, yet the line after it still uses this
      // handler's captures.
      event.reset();
      diary.push_back("newcomer");
    });
  });
  event->Subscribe(second, [&] { diary.push_back("unsubscribed"); });
  event->Subscribe(*doomed, [&] { diary.push_back("destroyed"); });
  event->Subscribe(last, [&] { diary.push_back("last"); });

  event->Raise(1);
  event->Raise(2);
  EXPECT_THAT(diary, ElementsAre("first 1", "last", "last", "newcomer"));
}

TEST_F(Lifetime, AnObjectMayBeDestroyedInsideItsOwnHandler) {
  Event<> event;
  Diarist& a = Make("a");
  event.Subscribe(a, [&] {
    Destroy(a.GetObject());
    // The object can still be read here, as it goes at the end of the frame. The second raise then
    // finds no handler.
    diary.push_back(a.GetObject().Name());
  });
  event.Raise();
  world.RunFrames();
  event.Raise();
  EXPECT_THAT(diary, ElementsAre("a"));
  EXPECT_EQ(World::Current().ObjectCount(), 0);
}

TEST_F(Lifetime, AFrameThatComesMinutesLateIsShort) {
  // However long the step, the clock advances by at most the longest frame.
  World::Current().Step(300);
  EXPECT_FLOAT_EQ(static_cast<float>(Time::Now()), Time::LongestFrame);
}

TEST_F(Lifetime, TheLogFillsPlaceholdersButNotThoseInsideValues) {
  Log::Configure(LogLevel::Warning, "[Game][{Level}] {Message}");
  Log::Information("quiet");
  // The value of the first placeholder looks like a placeholder itself and must be printed as it
  // is, while one without a value stays in the text.
  Log::Warning("{key} is {value} {unset}", "{value}", 3);
  Console::Info("{1} before {0}", "a", "b");
  ASSERT_EQ(world.Logged.Entries.size(), 2u);
  EXPECT_EQ(world.Logged.Entries[0].Line, "[Game][Warning] {value} is 3 {unset}");
  EXPECT_EQ(world.Logged.Entries[1].Line, "b before a");
}

}  // namespace
}  // namespace Engine

// What a frame costs, leaving out the GL driver: updating, physics, tweens, layout, culling and batching.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_instance.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "run_frame.h"

namespace Benchmarks {
namespace {

using namespace Engine;

constexpr int SceneObjects = 2000;
constexpr int Ships = 200;  // Each has a collider and a running tween.
constexpr int ShipsInARow = 20;
constexpr float ShipSpacing = 30;
constexpr int WarmUpFrames = 10;

// Counts how often the layout asks for its size, which it does only where something changed.
class Tally : public Ui::Graphic {
 public:
  // Keeps a reference, so the counter has to outlive every layout of this graphic.
  explicit Tally(int64_t& measurements) : _measurements(measurements) {}

  void Paint(Ui::Painter&, const Ui::Box&) override {}
  float PreferredWidth() override {
    // Width and height count apart: a layout that asks once for both adds 2, so the total is of
    // questions, not of cards.
    ++_measurements;
    return 0;
  }
  float PreferredHeight(float) override {
    ++_measurements;
    return 0;
  }

 private:
  int64_t& _measurements;
};

// As many parts as a row of the merchant's list.
class Card : public Component {
 public:
  Card(int number, int64_t& measurements) : _number(std::to_string(number)), _measurements(measurements) {}

  void Build(Ui::Builder& ui) {
    const Text::TextStyle plain;
    const Text::TextStyle outlined{.Outline = 0.1f, .ShadowDrop = 0.06f};
    const auto picture = [&] {
      ui.Image("frames/rare");
      ui.Image("icons/anchor").Margin(20);
    };
    const auto texts = [&] {
      ui.Add<Ui::Label>(plain, "Bolt of silk " + _number);
      ui.Add<Ui::Label>(plain, "<color=#3A86E8>Rare</color>");
      ui.Add<Ui::Label>(plain, "In hold: " + _number);
      ui.Add<Tally>(_measurements);
    };
    const auto price = [&] {
      ui.Image("currency/gold").Size(64);
      ui.Add<Ui::Label>(outlined, _number).Grow();
    };
    const auto parts = [&] {
      ui.Stack(picture).Size(180);
      ui.Column(texts).Grow();
      ui.Row(price).Size(260, 120).Background(Colors::Green, 32).OnClick(*this, [] {});
    };
    ui.Row(parts).Gap(24).Padding(24).Background(Colors::White, 32);
  }

 private:
  std::string _number;
  int64_t& _measurements;
};

// Each card adds to the measurements whenever it is laid out again.
Ref<Ui::ScrollView> OpenList(int cards, int64_t& measurements) {
  Ui::Builder ui;
  Ref<Ui::ScrollView> list;
  const auto buildCards = [&] {
    for (int i = 0; i < cards; ++i) ui.View<Card>(i, measurements);
  };
  ui.ScreenCanvas(0, [&] { list = ui.Scroll(buildCards).Gap(20).Margin(60); });
  return list;
}

// Must run in a world with nothing in it yet, since the fittings are handed out by position among
// the roots. A list opened afterwards comes on top of the 2000 objects.
void LaunchFleet() {
  Camera& camera = Spawn<Camera>();
  camera.GetObject().SetPosition({300, 400, -300});
  camera.GetObject().LookAt({300, 0, 150});
  for (int i = 0; i < Ships; ++i) {
    Object& ship = Object::Create("Ship");
    // Integer remainder and quotient give the column and the row: ship 45 is in column 5 of row 2,
    // at (150, 0, 60). The fleet fills 10 rows, and the camera looks close to its middle.
    ship.SetPosition(Vec3{i % ShipsInARow, 0, i / ShipsInARow} * ShipSpacing);
    AddModel(ship.CreateChild("Model"), "ships/sloop");
    ship.Add<SphereCollider>(ShipSpacing / 3).IsTrigger = true;
    // The offset counts from where each ship starts; as an absolute target it would draw them all
    // to (0, 0, 30).
    Tweens::Move(ship, {0, 0, ShipSpacing}, 2).SetRelative().SetLoops(Forever, LoopType::Yoyo);
  }
  // Root 0 is the camera, spawned first, hence the 1. Fitting 0 goes to the first ship, 199 to the
  // last and 200 to the first again. As children they raise the object count without shifting the
  // roots.
  for (size_t i = 0; World::Current().ObjectCount() < SceneObjects; ++i) {
    World::Current().Roots()[1 + i % Ships]->CreateChild("Fitting");
  }
}

// Swipes up and down the list, so that cards keep coming into sight.
class Thumb {
 public:
  explicit Thumb(TestWorld& world) : _world(world) {}

  // Queues one event per frame. A swipe is a press in frame 0, moves in frames 1 to 18 and a
  // release in frame 19; ten swipes one way are followed by ten the other, so the pattern repeats
  // after 400 frames.
  void Step() {
    constexpr int FramesInASwipe = 20;
    constexpr int SwipesEachWay = 10;
    const int frame = _frame % FramesInASwipe;
    // Step 205 is frame 5 of swipe 10, and 10 / 10 is odd, so Y runs backwards: progress is 0.25
    // and Y is 200 + 0.75 * 700 = 725.
    const bool isUpwards = _frame / FramesInASwipe / SwipesEachWay % 2 == 0;
    const float progress = static_cast<float>(frame) / FramesInASwipe;
    InputEvent event{.Type = InputEvent::Kind::PointerMove,
                     .X = 200,
                     .Y = Lerp(200.0f, 900.0f, isUpwards ? progress : 1 - progress)};
    if (frame == 0) event.Type = InputEvent::Kind::PointerDown;
    if (frame == FramesInASwipe - 1) event.Type = InputEvent::Kind::PointerUp;
    _world.Inputs.push_back(event);
    ++_frame;
  }

 private:
  TestWorld& _world;
  int _frame = 0;
};

void MeasureFrames(benchmark::State& state, TestWorld& world, const int64_t& measurements, Thumb* thumb) {
  for (int i = 0; i < WarmUpFrames; ++i) RunFrame(world);
  // Read after the warm-up, so the list's first layout stays out of both totals. The measurements
  // come in by reference because the layout raises the caller's counter while the loop runs.
  const int64_t allocationsBefore = AllocationCount(), measurementsBefore = measurements;
  for (auto _ : state) {
    if (thumb) thumb->Step();
    RunFrame(world);
  }
  const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
  const auto layouts = static_cast<double>(measurements - measurementsBefore);
  state.counters["measurements"] = {layouts, benchmark::Counter::kAvgIterations};
  state.counters["objects"] = World::Current().ObjectCount();
  // Runs one more frame, so it has to follow both totals, which would otherwise include its work.
  state.counters["canvas_calls"] = static_cast<double>(RunFrame(world).Calls().size());
}

// Budget: 2 ms.
void BusyFrame(benchmark::State& state) {
  TestWorld world;
  int64_t measurements = 0;
  LaunchFleet();
  OpenList(200, measurements);
  Thumb thumb{world};
  MeasureFrames(state, world, measurements, &thumb);
}

// Budget: nothing laid out, no allocations, and at most 10 canvas calls.
void StillScreen(benchmark::State& state) {
  TestWorld world;
  int64_t measurements = 0;
  OpenList(200, measurements);
  MeasureFrames(state, world, measurements, nullptr);
}

// Budget: 2 ms.
void ScrollHundredRows(benchmark::State& state) {
  TestWorld world;
  int64_t measurements = 0;
  OpenList(100, measurements);
  Thumb thumb{world};
  MeasureFrames(state, world, measurements, &thumb);
}

// Budget: 8 ms, up to the end of the first frame. Fonts and pictures are already loaded.
void OpenHundredRows(benchmark::State& state) {
  TestWorld world;
  int64_t measurements = 0;
  // One card is enough for that, as all cards use the same pictures and text styles.
  OpenList(1, measurements);
  RunFrame(world);
  for (auto _ : state) {
    state.PauseTiming();
    // Clearing stays untimed, and without it each iteration would add another list to those
    // before.
    World::Current().ClearScene();
    state.ResumeTiming();
    OpenList(100, measurements);
    RunFrame(world);
  }
}

BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(StillScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollHundredRows)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenHundredRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks

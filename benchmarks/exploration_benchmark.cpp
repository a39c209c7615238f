// The exploration map of a player with years of walks behind them, leaving out the GL driver.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include "app/scenes/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "exploration/activities/fishing_spot.h"
#include "exploration/bay/bay.h"
#include "exploration/exploration_manager.h"
#include "exploration/islands/island_base.h"
#include "exploration/mini_games/fishing/fish.h"
#include "exploration/mini_games/fishing/fishing_game_controller.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "exploration/player/player_controller.h"
#include "load_scene.h"
#include "measure_frames.h"
#include "shell/online/house/house_consent.h"
#include "shell/popups/popup_manager.h"
#include "state/model/island_location.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/scene_index.h"

namespace Benchmarks {
namespace {

using namespace Brinehold;
using namespace Engine;

constexpr Coordinate Home{47.3, -3.2};
constexpr char BusyTile[] = "demo/tiles/15/16091/11483.png";  // Served for every tile.
constexpr int PlaceCount = 2000;
constexpr int AnchorCount = 500;
constexpr int FramesPerSecond = 60;

// The nth point of a grid that runs north from a little south of home.
Coordinate GridPoint(int index, int columns, double spacingMetres) {
  constexpr int RowsToTheSouth = 4;
  return Home.CalculateCoordinate((index / columns - RowsToTheSouth) * spacingMetres,
                                  (index % columns - columns / 2 + 0.25) * spacingMetres);
}

// They line a road of more than 100 km.
std::string PlacesAnswer() {
  std::string elements;
  for (int index = 0; index < PlaceCount; ++index) {
    const Coordinate at = GridPoint(index, 8, 520);
    elements += fmt::format(R"({}{{"id": {}, "lat": {}, "lon": {}}})", index == 0 ? "" : ",", index + 1,
                            at.latitude, at.longitude);
  }
  return R"({"elements": [)" + elements + "]}";
}

class CrowdedMap : public TestWorld {
 public:
  explicit CrowdedMap(ExplorationMode mode) {
    Http.Server = [places = PlacesAnswer(),
                   tile = Bundle.Read(BusyTile).value()](const HttpRequest& request) {
      const bool asksForPlaces = request.Url.starts_with(CurrentDevice().Servers.PointsOfInterest);
      return HttpResponse{200, asksForPlaces ? places : tile};
    };
    MoveNorth(0);
    // The consent form of a first launch would lie over everything, and keep every touch from the games.
    HouseConsent::PresumeGiven(Preferences);
    Load(SceneIndex::Loading, BuildLoadingScene);
    RunFrames();

    ExplorationService& exploration = GameServicesManager::Instance().GetExplorationService();
    for (int index = 0; index < AnchorCount; ++index) {
      // As close together as the rules allow.
      exploration.DropAnchor(
          std::make_shared<AnchorLocation>(std::to_string(-index), "Anchorage", GridPoint(index, 20, 260)));
    }
    exploration.StartExploration(mode);
    Load(SceneIndex::Game, BuildExplorationScene);
    RunSeconds(5);
  }

  void MoveNorth(double metresFromHome) {
    const Coordinate at = Home.CalculateCoordinate(metresFromHome, 0);
    Location.MoveTo(at.latitude, at.longitude);
  }

  void Tap(Vec2 point) {
    Inputs.push_back({InputEvent::Kind::PointerDown, 0, point.x, point.y});
    Inputs.push_back({InputEvent::Kind::PointerUp, 0, point.x, point.y});
  }
};

// Budget: 2 ms at the 99th percentile and 100 draw calls, over a minute's run among the islands.
void CrowdedMapFrame(benchmark::State& state) {
  constexpr double MetresPerSecond = 4;
  CrowdedMap map{ExplorationMode::WalkingMode};
  MeasureFrames(state, map, [&](int frame) {
    if (frame % FramesPerSecond == 0) map.MoveNorth(MetresPerSecond * frame / FramesPerSecond);
  });
  state.counters["islands"] = static_cast<double>(FindAll<IslandBase>().size());
}

// The same budget while the bay rises on that map, the ship sails in, and it lies at the quay.
void BayFrame(benchmark::State& state) {
  CrowdedMap map{ExplorationMode::WalkingMode};
  Spawn<Bay>().Dock(*FindFirst<PlayerController>(), {60, 0, 150});
  MeasureFrames(state, map);
}

Vec2 MiddleOfScreen() { return Camera::Main()->PixelSize() / 2.0f; }

// The same budget for the games of a chest and of a survivor, played one after another on that map by a thumb
// that taps the screen so many times a second: each is set up, played, and acted out to its end.
void MiniGameFrames(benchmark::State& state, RandomActivityType type, int tapsPerSecond) {
  CrowdedMap map{ExplorationMode::WalkingMode};
  const Ref<MiniGamesManager> manager = FindFirst<MiniGamesManager>();
  int games = 0;
  MeasureFrames(state, map, [&](int frame) {
    if (!manager->IsBusy()) games += manager->LaunchMiniGame(type, {}, {});
    if (frame % (FramesPerSecond / tapsPerSecond) == 0) map.Tap(MiddleOfScreen());
  });
  state.counters["games"] = games;
}

void HitTargetFrame(benchmark::State& state) { MiniGameFrames(state, RandomActivityType::FloatingChest, 2); }

void PowerChargeFrame(benchmark::State& state) { MiniGameFrames(state, RandomActivityType::Survivor, 3); }

// And for fishing, with a tap on the fish three times a second. Each catch is revealed and put away.
void FishingFrame(benchmark::State& state) {
  constexpr int TapsPerSecond = 3;
  CrowdedMap map{ExplorationMode::WalkingMode};
  ActivitySpawner& activities = FindFirst<ExplorationManager>()->Activities();
  int games = 0;
  MeasureFrames(state, map, [&](int frame) {
    if (PopupManager::IsRewardsViewOpened()) PopupManager::CloseRewardsView();
    if (!FindFirst<FishingGameController>()) {
      ++games;
      activities.SpawnRandomActivityNearbyUser(RandomActivityType::FishingSpot);
      activities.CurrentRandomActivities().back().As<FishingSpot>()->OnFishingSpotClicked();
    }
    const Ref<Fish> fish = FindFirst<Fish>();
    if (fish && frame % (FramesPerSecond / TapsPerSecond) == 0) {
      map.Tap(Vec2{Camera::Main()->WorldToScreen(fish->GetObject().Position())});
    }
  });
  state.counters["games"] = games;
}

// Budget: 1 MB more on the heap after 100 km than after 20. The finds on the way are kept, and count.
void HundredKilometreDrive(benchmark::State& state) {
  constexpr int MetresPerSecond = 100;
  CrowdedMap map{ExplorationMode::CarMode};
  int metres = 0;
  const auto heapAt = [&](int kilometres) {
    for (; metres < kilometres * 1000; metres += MetresPerSecond) {
      map.MoveNorth(metres);
      map.RunSeconds(1);
      // The simulated device keeps on the heap what a real one forgets or has on its disk.
      std::erase_if(map.Files.Contents, [](const auto& file) { return file.first.ends_with(".tile"); });
      map.Http.Requests.clear();
      map.Logged.Entries.clear();
    }
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  for (auto _ : state) {
    const double early = heapAt(20);
    state.counters["growth_kb"] = (heapAt(100) - early) / 1024;
  }
}

BENCHMARK(CrowdedMapFrame)->Iterations(60 * FramesPerSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BayFrame)->Iterations(20 * FramesPerSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(HitTargetFrame)->Iterations(20 * FramesPerSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(PowerChargeFrame)->Iterations(20 * FramesPerSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(FishingFrame)->Iterations(20 * FramesPerSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredKilometreDrive)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks

/*
 * Charts tiles from a scripted server and checks where they land in the scene, how they are cached
 * and what happens when the server fails. Visit restarts the world and empties the request list
 * but keeps the stored files, so a second visit to a place shows what the cache alone can do.
 * SailTo then moves the map and the camera together and lets a second pass. The picture's street,
 * sought at a known offset from a tile's corner, tells whether a tile is shown and in the right
 * place.
 */
#include "exploration/map/map_view.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "exploration/map/tile_id.h"
#include "support/sea_chart.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

constexpr Coordinate Berlin{52.519, 13.387};

// Pale land with one white street along the northern edge of its western half.
std::string TilePicture() {
  Pixels tile{256, 256};
  for (int y = 0; y < tile.Height; ++y) {
    for (int x = 0; x < tile.Width; ++x)
      std::fill_n(tile.At(x, y), Pixels::Rgba, y < 8 && x < 128 ? 255 : 200);
  }
  return EncodePng(tile);
}

struct Map : testing::Test, TestWorld {
  Map() { Serve({.Status = 200, .Body = TilePicture()}); }

  void Serve(HttpResponse response) {
    // Captures the response by value, because the server function goes on answering after this
    // call has returned.
    Http.Server = [response](const HttpRequest&) { return response; };
  }

  // A new visit, with a camera that looks straight down on a patch of sea.
  void Visit(Coordinate place) {
    Restart();
    Http.Requests.clear();
    CurrentDevice().Servers.Tiles = "https://tiles.test/{z}/{x}/{y}.png";
    View = Spawn<MapView>();
    Spawn<Camera>().GetObject().SetRotation(Euler(90, 0, 0));
    SailTo(place);
  }

  void SailTo(Coordinate place) {
    // Reach comes first because it may move the scene's origin; the positions worked out after it
    // then belong to the new one.
    View->Reach(place);
    View->CenterOn(View->LatLngToScene(place));
    Camera::Main()->GetObject().SetPosition(View->LatLngToScene(place) + Axis::Up * 100.0f);
    RunSeconds(1);
  }

  // Just inside the tile of that place, where TilePicture has its street.
  bool ShowsStreetNear(Coordinate place) const {
    // At zoom 15 a tile near Berlin is about 744 metres wide, or 2.9 a pixel. The street is then
    // some 23 metres deep and 372 long, so 8 south and 200 east of the corner falls on it.
    return IsCharted(View->LatLngToScene(TileId::At(place).NorthWest().CalculateCoordinate(-8, 200)));
  }

  Ref<MapView> View;
};

TEST_F(Map, AUnitIsAMetreEverywhereAndTheConversionsUndoEachOther) {
  const Coordinate origins[] = {{0, 0}, Berlin, {-27.2, 153.05}, {78.2, 15.6}, {-16.8, 179.9999}, {89.9, 0}};
  for (const Coordinate origin : origins) {
    SCOPED_TRACE(origin.ToString());
    Visit(origin);
    // CalculateCoordinate takes metres north, then east, while the scene has east on x and north
    // on z.
    const Vec3 northEast = View->LatLngToScene(origin.CalculateCoordinate(30, 40));
    EXPECT_NEAR(northEast.x, 40, 0.2);
    EXPECT_NEAR(northEast.z, 30, 0.2);

    for (const Vec3 position : {Vec3{500, 0, 0}, Vec3{-70'000, 0, 70'000}, Vec3{0, 0, -100'000}}) {
      const Coordinate place = View->SceneToLatLng(position);
      const Coordinate further = View->SceneToLatLng(position + Vec3{600, 0, 800});
      EXPECT_TRUE(place.IsValid());
      EXPECT_LT(glm::distance(View->LatLngToScene(place), position), 0.02);
      // 600 east and 800 north make 1000 metres over the ground, far from the origin as well as
      // near it.
      EXPECT_NEAR(Coordinate::HaversineDistanceInMeters(place, further), 1000, 0.1);
    }
  }
}

TEST_F(Map, NothingSlidesInALongDriveAndTheStreetsStayInPlace) {
  Visit(Berlin);
  const Coordinate far = Berlin.CalculateCoordinate(20'000, 100'000);
  const Vec3 island = View->LatLngToScene(far);
  SailTo(far);
  // An exact comparison: a drive of some 100 kilometres must leave the conversion unchanged, or
  // islands already placed would shift against the map.
  EXPECT_EQ(View->LatLngToScene(far), island);
  EXPECT_TRUE(ShowsStreetNear(far));

  const Coordinate corner = TileId::At(far).NorthWest();
  // These two points miss the street, 40 metres being too far south and 500 too far east, so a
  // charted answer here would mean a displaced or stretched picture.
  EXPECT_FALSE(IsCharted(View->LatLngToScene(corner.CalculateCoordinate(-40, 200))));
  EXPECT_FALSE(IsCharted(View->LatLngToScene(corner.CalculateCoordinate(-8, 500))));
}

TEST_F(Map, AfterAFlightItBeginsAfreshOutOfSightOfTheOldIslands) {
  const Coordinate antipode{-Berlin.latitude, Berlin.longitude - 180};
  Visit(Berlin);
  SailTo(antipode);
  // The place gets a new position, far enough from zero to keep clear of what stood around the old
  // one, but not half a world away.
  EXPECT_THAT(glm::length(View->LatLngToScene(antipode)),
              testing::AllOf(testing::Gt(2000), testing::Lt(20'000)));
  EXPECT_TRUE(ShowsStreetNear(antipode));
}

TEST_F(Map, ChartsBothSidesOfTheDateLineAndAsksForNothingAtThePole) {
  Visit({-16.8, 179.9999});
  EXPECT_TRUE(ShowsStreetNear({-16.8, 179.9999}));
  // About 21 metres from the point above, but across the line, where tile numbers start again at
  // the other edge of the world.
  EXPECT_TRUE(ShowsStreetNear({-16.8, -179.9999}));
  // Web Mercator tiles end near 85 degrees, so there is no tile to ask for.
  Visit({89.9, 10});
  EXPECT_TRUE(Http.Requests.empty());
}

TEST_F(Map, AsksOnlyForTheTileInViewAndOnlyOnceAWeek) {
  Visit(Berlin);
  ASSERT_EQ(Http.Requests.size(), 1);
  EXPECT_EQ(Http.Requests[0].Url, "https://tiles.test/15/17602/10746.png");

  // Six days later the stored tile is still fresh; two more make it eight days old, and it is
  // asked for again.
  Clock.Wall += 6 * 24h;
  Visit(Berlin);
  EXPECT_TRUE(Http.Requests.empty());
  EXPECT_TRUE(ShowsStreetNear(Berlin));

  Clock.Wall += 2 * 24h;
  Serve({.Error = "Offline"});
  Visit(Berlin);
  EXPECT_EQ(Http.Requests.size(), 1);
  EXPECT_TRUE(ShowsStreetNear(Berlin)) << "An old tile is better than none";
}

TEST_F(Map, ABadAnswerIsNeitherShownNorKeptAndIsAskedForAgainLater) {
  const std::string picture = TilePicture();
  // The first answer carries a good picture, so its status alone has to rule it out. The others
  // come with status 200 and must fail on their content: cut short, not a picture, or of the wrong
  // size.
  const HttpResponse answers[] = {{.Status = 404, .Body = picture, .Error = "Not Found"},
                                  {.Status = 200, .Body = picture.substr(0, picture.size() / 2)},
                                  {.Status = 200, .Body = "<html>Log in to the café's network</html>"},
                                  {.Status = 200, .Body = EncodePng(Pixels{1, 1})}};
  for (const HttpResponse& answer : answers) {
    // Each round ends with a good tile on disk, which would otherwise serve the next round without
    // a request.
    Files.Contents.clear();
    Serve(answer);
    Visit(Berlin);
    RunSeconds(20);
    // Repeated, but with pauses: three requests in about 21 seconds.
    EXPECT_EQ(Http.Requests.size(), 3);
    EXPECT_FALSE(ShowsStreetNear(Berlin));
    EXPECT_TRUE(Files.Contents.empty());

    Serve({.Status = 200, .Body = picture});
    EXPECT_TRUE(RunUntil([&] { return ShowsStreetNear(Berlin); }));
  }
}

TEST_F(Map, ATileThatRottedOnDiskIsFetchedAgain) {
  Visit(Berlin);
  Files.Contents.begin()->second.resize(40);
  Visit(Berlin);
  EXPECT_TRUE(ShowsStreetNear(Berlin));
}

TEST_F(Map, AHangingServerGetsTwoConnectionsAndHoldsUpNeitherTheCacheNorTheVoyage) {
  Visit(Berlin);
  Http.Server = [](const HttpRequest&) { return std::nullopt; };
  // Goes 750 metres east, just over one tile, so the new tile is not stored while Berlin's is.
  Visit(Berlin.CalculateCoordinate(0, 750));
  Camera::Main()->GetObject().SetPosition({0, 4000, 0});
  RunSeconds(2);
  EXPECT_EQ(Http.Requests.size(), 2);
  EXPECT_TRUE(ShowsStreetNear(Berlin));

  // The two hanging requests must not keep their places for ever, or the new surroundings could
  // not be asked for.
  SailTo(Berlin.CalculateCoordinate(0, 20'000));
  EXPECT_GT(Http.Requests.size(), 2);
}

}  // namespace
}  // namespace Brinehold

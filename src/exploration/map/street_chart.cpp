/*
 * Draws streets on the water from a square grid of map tiles. CenterOn picks the middle tile,
 * MoveTo rearranges the squares when it changes, and Lay places them in the scene. Update starts
 * at most one load per frame; Load takes a tile from the cache or the server, Chart traces it over
 * several frames and Paint writes it into the shared picture. Loads hold references into _squares,
 * so a square must keep its address while its routine runs.
 */
#include "exploration/map/street_chart.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "exploration/map/street_tracing.h"
#include "platform/device.h"
#include "state/services/internet_connection.h"

namespace Brinehold {

using namespace Engine;
using StreetTracing::TileSide;

namespace {

constexpr int MostDownloads = 2;  // As many connections as the public servers allow.
constexpr float TimeoutSeconds = 15;
constexpr double FirstRetrySeconds = 5;
constexpr int MostRetryDoublings = 6;
constexpr int NotFoundStatus = 404;
// 5 s doubled six times is 320 s.
constexpr double LongestRetrySeconds = FirstRetrySeconds * (1 << MostRetryDoublings);

constexpr float Opacity = 0.27f;
constexpr float FadeInSeconds = 0.8f;

Vec2 OnWater(Vec3 position) { return {position.x, position.z}; }

}  // namespace

StreetChart::StreetChart(Water& water)
    : _water(water),
      _serverPacing({.FirstWaitSeconds = FirstRetrySeconds, .LongestWaitSeconds = LongestRetrySeconds}) {
  _water->Chart.Opacity = 0;
  Device& device = CurrentDevice();
  // Tiles are kept here only if they come over HTTP and the platform's client does not keep
  // answers already. Otherwise _cache stays empty and Load goes straight to the download.
  if (device.Servers.Tiles.starts_with("http") && !device.Http.KeepsAnswers())
    _cache.emplace(device.Files, device.Clock);
}

void StreetChart::CenterOn(Vec3 position, const SceneProjection& projection) {
  _center = position;
  // _middle is empty at first, so the first call always moves. Lay comes after, as it needs the
  // columns and rows that MoveTo hands out.
  if (const TileId middle = TileId::At(projection.ToPlace(position)); middle != _middle) MoveTo(middle);
  Lay(projection);
}

// Failures while the device was offline say nothing about the server.
void StreetChart::Start() {
  InternetConnection::OnInternetConnectionStatusChanged.Subscribe(*this, [this](bool online) {
    if (!online) return;
    _serverPacing.Forgive(Time::UnscaledNow());
    // Makes the squares due at once instead of waiting out their own delays.
    for (auto& entry : _squares) entry.second.NextAttempt = 0;
  });
}

void StreetChart::Update() {
  RequestTileInView();
  if (!_picture) return;
  float& opacity = _water->Chart.Opacity;
  opacity = MoveTowards(opacity, Opacity, Opacity / FadeInSeconds * Time::UnscaledDelta());
}

// Squares that stay on the chart keep their streets and their downloads.
void StreetChart::MoveTo(TileId middle) {
  _middle = middle;
  // Columns and rows are about to change, so the old picture no longer fits; Paint makes a new one
  // for the first square that has streets.
  _water->Chart.Picture = _picture = nullptr;
  auto old = std::exchange(_squares, {});
  for (int row = 0; row < Side; ++row) {
    for (int column = 0; column < Side; ++column) {
      const TileId id = middle.Moved(column - Reach, row - Reach);
      if (!id.Exists()) continue;
      // Moving the map node keeps the square's address, which a running Load relies on. For a tile
      // new to the chart the node is empty, and the next line makes the square.
      _squares.insert(old.extract(id));
      Square& square = _squares[id];
      square.Column = column;
      square.Row = row;
      Paint(square);
    }
  }
  // What is left has gone off the chart. Its routines must stop before `old` is destroyed with the
  // squares they refer to.
  for (auto& [id, square] : old) square.Loading.Stop();
}

// The middle tile gives the scale and the direction of north, so the chart is truest around the ship.
void StreetChart::Lay(const SceneProjection& projection) {
  const Vec3 corner = projection.ToScene(_middle->NorthWest());
  const Vec3 east = projection.ToScene(_middle->Moved(1, 0).NorthWest()) - corner;
  // East turned a quarter clockwise: with +Z as north, (100, 0, 0) gives (0, 0, -100).
  const Vec3 south{east.z, 0, -east.x};
  const auto cornerOf = [&](int column, int row) {
    return corner + east * static_cast<float>(column - Reach) + south * static_cast<float>(row - Reach);
  };

  _water->Chart.NorthWest = OnWater(cornerOf(0, 0));
  _water->Chart.TopEdge = OnWater(east) * static_cast<float>(Side);
  for (auto& [id, square] : _squares) {
    const Vec3 northWest = cornerOf(square.Column, square.Row);
    square.Area = {northWest, northWest};
    for (const Vec3 offset : {east, south, east + south}) square.Area.Include(northWest + offset);
  }
}

// The nearest first.
void StreetChart::RequestTileInView() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Frustum view = camera->GetView().Volume;
  const auto distanceTo = [&](TileId id) { return glm::distance(_squares.at(id).Area.Center(), _center); };

  std::optional<TileId> next;
  for (const auto& [id, square] : _squares) {
    const bool isDue =
        square.Streets.IsEmpty() && !square.Loading.IsRunning() && Time::UnscaledNow() >= square.NextAttempt;
    if (isDue && view.Touches(square.Area) && (!next || distanceTo(id) < distanceTo(*next))) next = id;
  }
  if (next) _squares.at(*next).Loading = StartRoutine(Load(*next));
}

// The square outlives this routine: it is stopped when the square leaves the chart.
Routine StreetChart::Load(TileId id) {
  Square& square = _squares.at(id);
  const std::string url = id.Url(CurrentDevice().Servers.Tiles);

  // An old copy is shown while the new one is on its way, and stays if that never comes.
  if (const auto kept = _cache ? _cache->Find(url) : std::nullopt) {
    co_await Turn();
    if (std::optional<Pixels> tile = StreetTracing::DecodeTile(kept->Content)) {
      co_await Chart(square, std::move(*tile));
      if (kept->IsFresh) co_return;
    } else {
      _cache->Forget(url);
    }
  }

  co_await Until{[this] { return HasFreeConnection(); }};
  // Set with no wait after the check, so that no other load can claim the same connection.
  square.IsDownloading = true;
  _serverPacing.Asked(Time::UnscaledNow());
  const HttpResponse response =
      co_await Completion{CurrentDevice().Http.Get({.Url = url, .TimeoutSeconds = TimeoutSeconds})};
  square.IsDownloading = false;

  // Decoded before the server is judged, so a damaged tile counts as a failure too.
  std::optional<Pixels> tile = response.Succeeded() ? StreetTracing::DecodeTile(response.Body) : std::nullopt;
  // A tile that the server does not have says nothing about the others.
  if (tile || response.Status == NotFoundStatus)
    _serverPacing.Succeeded();
  else
    _serverPacing.Failed(Time::UnscaledNow(), response.RetryAfterSeconds, response.IsTooLarge);
  co_await Turn();
  if (!tile) {
    Log::Information("A map tile is not to be had: {reason}",
                     response.Succeeded() ? "damaged" : response.Error);
    // The count before this failure sets the wait: 5 s, then 10, 20 and so on, up to 320 from the
    // seventh failure.
    const int doublings = std::min(square.Failures++, MostRetryDoublings);
    square.NextAttempt = Time::UnscaledNow() + FirstRetrySeconds * (1 << doublings);
    co_return;
  }

  co_await Chart(square, std::move(*tile));
  co_await Turn();
  if (_cache) _cache->Store(url, response.Body);
}

Routine StreetChart::Chart(Square& square, Pixels tile) {
  Routine tracing = StreetTracing::Trace(std::move(tile), square.Streets);
  // Trace is advanced by hand, one step in each frame that Turn grants, until Step reports the
  // end.
  do {
    co_await Turn();
  } while (!tracing.Step());
  Paint(square);
}

// Waits for a frame in which no other tile has been worked on, and claims it.
Until StreetChart::Turn() {
  // The first to ask in frame 42 swaps out an older number and goes ahead; the next gets 42 back
  // and waits.
  return {[this] { return std::exchange(_lastBusyFrame, Time::FrameCount()) != Time::FrameCount(); }};
}

bool StreetChart::HasFreeConnection() const {
  const auto isDownloading = [](const auto& entry) {
    // A routine stopped before its answer comes leaves IsDownloading set, so the flag counts only
    // while the routine runs.
    return entry.second.IsDownloading && entry.second.Loading.IsRunning();
  };
  // After a failure, one request at a time is enough to find out whether the server answers again.
  const int connections = _serverPacing.FailuresInARow() > 0 ? 1 : MostDownloads;
  return _serverPacing.MayAsk(Time::UnscaledNow()) &&
         std::count_if(_squares.begin(), _squares.end(), isDownloading) < connections;
}

void StreetChart::Paint(const Square& square) {
  if (square.Streets.IsEmpty()) return;
  if (!_picture) {
    _water->Chart.Picture = _picture = std::make_shared<PixelTexture>(
        Pixels{Side * TileSide, Side * TileSide, Pixels::Grey}, Sampling{.Mipmaps = true});
  }
  _picture->Write(square.Column * TileSide, square.Row * TileSide, square.Streets);
}

}  // namespace Brinehold

#pragma once

#include <map>
#include <memory>

#include "engine/core/request_pacing.h"
#include "engine/render/texture.h"
#include "engine/render/water.h"
#include "exploration/map/scene_projection.h"
#include "exploration/map/tile_cache.h"
#include "exploration/map/tile_id.h"

namespace Brinehold {

// Draws the streets around the ship on the water. It fetches only the tiles that the camera sees, does one
// piece of work a frame, and leaves plain sea wherever a tile cannot be had. A server that fails is asked
// for one tile at a time, and less and less often, until it answers again, or until the network comes back,
// when the tiles in view are tried once at once.
class StreetChart : public Engine::Component {
 public:
  explicit StreetChart(Engine::Water& water);

  void CenterOn(Engine::Vec3 position, const SceneProjection& projection);

 private:
  // The chart reaches this many tiles beyond the ship's own.
  static constexpr int Reach = 2;
  static constexpr int Side = 2 * Reach + 1;

  struct Square {
    int Column = 0, Row = 0;
    Engine::Bounds Area;
    Engine::Pixels Streets;  // Empty until they are traced.
    Engine::RoutineHandle Loading;
    bool IsDownloading = false;
    double NextAttempt = 0;  // Unscaled time.
    int Failures = 0;
  };

  void Start() override;
  void Update() override;

  void MoveTo(TileId middle);
  void Lay(const SceneProjection& projection);
  void RequestTileInView();
  Engine::Routine Load(TileId id);
  Engine::Routine Chart(Square& square, Engine::Pixels tile);
  Engine::Until Turn();
  bool HasFreeConnection() const;
  void Paint(const Square& square);

  Engine::Ref<Engine::Water> _water;
  std::optional<TileCache> _cache;  // Only for a server on the network, and a device that keeps no answers.
  std::shared_ptr<Engine::PixelTexture> _picture;
  std::optional<TileId> _middle;
  Engine::Vec3 _center{0};
  std::map<TileId, Square> _squares;
  int64_t _lastBusyFrame = -1;
  Engine::RequestPacing _serverPacing;
};

}  // namespace Brinehold

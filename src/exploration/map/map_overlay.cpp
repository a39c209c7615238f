#include "exploration/map/map_overlay.h"

#include "exploration/map/orbit_camera.h"
#include "shell/kit/kit.h"

namespace Brinehold {

MapOverlay::MapOverlay(OrbitCamera& camera) : _camera(camera) {}

void MapOverlay::Build(Kit& ui) {
  ui.Label(Style::HudSmall, "© OpenStreetMap contributors")
      .Name("MapCredit")
      .Height(CreditHeight)
      .Anchor(Ui::Anchor::BottomRight, {-Theme::ScreenMargin, 0});
}

}  // namespace Brinehold

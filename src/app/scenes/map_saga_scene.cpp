#include "app/scenes/hud.h"
#include "app/scenes/scenes.h"
#include "engine/render/water.h"
#include "missions/saga/map_saga_bar.h"
#include "missions/saga/map_saga_view_loader.h"
#include "platform/device.h"
#include "shell/camera/map_camera.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

// A long lens, so that the far levels lie as far apart on screen as the near ones.
constexpr MapFraming Framing{
    .Pitch = 56, .FieldOfView = 30, .Distance = 290, .Nearest = 190, .Furthest = 320};
constexpr float ReferenceTallness = 16.0f / 9;
constexpr float ShadeHeight = 300;
constexpr float ShadeOpacity = 0.75f;

// A taller phone sees further, and as much of the width. After a battle it still lies on its side.
MapFraming FramingForScreen() {
  const Engine::IScreen& screen = Engine::CurrentDevice().Screen;
  const auto [width, height] = std::minmax({screen.Width(), screen.Height()});
  MapFraming framing = Framing;
  framing.FieldOfView *= std::max(static_cast<float>(height) / width / ReferenceTallness, 1.0f);
  return framing;
}

// The map's own signs fade into these as they pass under the two bars.
void BuildShades(Kit& ui) {
  const auto shade = [&](Ui::Align edge, float top, float bottom) {
    ui.Shape({.Top = Theme::Navy.WithAlpha(top), .Bottom = Theme::Navy.WithAlpha(bottom)})
        .Height(ShadeHeight)
        .AlignSelf(Ui::Align::Stretch, edge)
        .Untouchable();
  };
  shade(Ui::Align::Start, ShadeOpacity, 0);
  shade(Ui::Align::End, 0, ShadeOpacity);
}

}  // namespace

void BuildMapSagaScene(const AppOptions& /*options*/) {
  const MapCamera camera = SpawnMapCamera(FramingForScreen());
  Engine::Spawn<Engine::Water>();
  auto& loader = Engine::Spawn<MapSagaViewLoader>(nullptr, camera.Movement);

  Kit ui;
  ui.ScreenCanvas(0, [&] { BuildShades(ui); });
  BuildHud(ui, [&] { ui.View<MapSagaBar>(loader); });
}

}  // namespace Brinehold

/*
 * Builds the sea stage and lays the sample screen over it on one canvas.
 */
#include "app/showcase/showcase.h"

#include "app/showcase/sample_screen.h"
#include "app/showcase/sea_stage.h"
#include "shell/kit/kit.h"

namespace Brinehold {

void BuildShowcase() {
  BuildSeaStage();
  Kit ui;
  ui.ScreenCanvas(0, [&] { ui.View<SampleScreen>(); });
}

}  // namespace Brinehold

#include "app/showcase/showcase.h"

#include "app/showcase/sea_stage.h"

namespace Brinehold {

void BuildShowcase() { BuildSeaStage(); }

}  // namespace Brinehold

#include "app/showcase/showcase.h"

#include "engine/scene/world.h"

namespace Brinehold {

void BuildShowcase() { Engine::Object::Create("Stage"); }

}  // namespace Brinehold

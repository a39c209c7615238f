#pragma once

namespace Brinehold {

// A stage that shows off the renderer and the widget kit.
void BuildShowcase();

}  // namespace Brinehold

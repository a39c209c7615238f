#pragma once

namespace Brinehold {

// A sloop sailing round and round among islands, over a made-up street chart, with a camera to watch it.
void BuildSeaStage();

}  // namespace Brinehold

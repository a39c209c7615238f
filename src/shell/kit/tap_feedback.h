#pragma once

namespace Brinehold {

// The click and the short buzz with which every control answers. Silent before the services exist.
void PlayTapFeedback();

}  // namespace Brinehold

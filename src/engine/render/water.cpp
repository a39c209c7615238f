/*
 * Submits the sea by handing itself to the draw list.
 */
#include "engine/render/water.h"

#include "engine/render/draw_list.h"

namespace Engine {

void Water::Submit(DrawList& list) { list.SetWater(*this); }

}  // namespace Engine

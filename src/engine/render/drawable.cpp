/*
 * Keeps a component in the world's Renderer from its enabling until its disabling.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace Engine {

void Drawable::OnEnable() { World::Get<Renderer>().Add(*this); }

void Drawable::OnDisable() { World::Get<Renderer>().Remove(*this); }

}  // namespace Engine

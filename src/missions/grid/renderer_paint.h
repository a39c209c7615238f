/*
 * Two holders of a renderer and a colour that share the same Set and Get, so highlighter templates
 * can take either. Set writes to the renderer and leaves the stored Color as it was.
 */
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "missions/grid/fwd.h"

// The colours that highlighters set. One whose renderer is gone does nothing.
namespace Hexmarch {

struct MeshPaint {
  void Set(Engine::Color color) const {
    if (Renderer) (*Renderer).*Property = color;
  }
  Engine::Color Get() const { return Renderer ? (*Renderer).*Property : Color; }

  Ref<Engine::MeshRenderer> Renderer;
  Engine::Color Color;
  // The renderer's field that is painted: Tint, unless another is chosen.
  Engine::Color Engine::MeshRenderer::*Property = &Engine::MeshRenderer::Tint;
};

struct SpritePaint {
  void Set(Engine::Color color) const {
    if (Renderer) Renderer->Tint = color;
  }
  Engine::Color Get() const { return Renderer ? Renderer->Tint : Color; }

  Ref<Engine::SpriteRenderer> Renderer;
  Engine::Color Color;
};

}  // namespace Hexmarch

/*
 * Collects quads and splits them into draw calls. A quad joins the current call unless its texture
 * would be the seventh there, which opens a new call; earlier calls are not searched, as that
 * would break the drawing order. The span from AddQuad holds only until the next quad is added.
 */
#include "engine/ui/batch.h"

namespace Engine::Ui {

void Batch::Clear() {
  _vertices.clear();
  _calls.clear();
}

std::span<Vertex, Batch::CornersPerQuad> Batch::AddQuad(Texture* texture, uint8_t& slot) {
  if (_calls.empty()) _calls.emplace_back();
  // Comes before the vertices grow, as a call opened here starts at the present quad count.
  slot = texture ? SlotFor(texture) : 0;
  ++_calls.back().QuadCount;
  _vertices.resize(_vertices.size() + CornersPerQuad);
  return std::span(_vertices).last<CornersPerQuad>();
}

uint8_t Batch::SlotFor(Texture* texture) {
  const Call& current = _calls.back();
  for (int slot = 0; slot < current.TextureCount; ++slot) {
    if (current.Textures[slot] == texture) return static_cast<uint8_t>(slot);
  }
  if (current.TextureCount == TextureSlots) _calls.push_back({.FirstQuad = QuadCount()});
  // Fetched again, as push_back may have moved the calls.
  Call& call = _calls.back();
  call.Textures[call.TextureCount] = texture;
  return static_cast<uint8_t>(call.TextureCount++);
}

}  // namespace Engine::Ui

#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/effect_shape.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/shadow_volume.h"
#include "engine/render/view.h"

namespace Engine {

class Texture;
class Water;

// One rigid part of a mesh, laid out as mesh.vert reads it.
struct PartRecord {
  void SetPlace(const Mat4& localToWorld);

  std::array<Vec4, 3> Rows{};  // All zero hides the part.
  Color Paint{1, 1, 1, 1};
  Color Flash{0, 0, 0, 0};
  float Glow = 0;
  float Translucency = 0;
  Vec2 Padding{0};
};

// A corner of a particle, a sprite or a piece of line, in world space.
struct EffectVertex {
  Vec3 Position;
  Vec2 Uv;
  PackedColor Tint;
  float Shape;
  float Radiance;
};

struct EffectQuad {
  std::array<Vec3, 4> Corners;  // Top left, bottom left, bottom right, top right.
  Color Tint{1, 1, 1, 1};
  EffectShape Shape = EffectShape::Square;
  float Radiance = 0;  // 0 covers what lies behind, 1 only adds light to it.
  Vec2 UvMin{0};
  Vec2 UvMax{1};
};

// The corners of an EffectQuad, given the vectors from its centre to the middles of two sides.
inline std::array<Vec3, 4> CornersAround(Vec3 centre, Vec3 right, Vec3 up) {
  return {centre - right + up, centre - right - up, centre + right - up, centre + right + up};
}

// In the order of drawing. Shores and wakes go into the water's mask, not onto the screen.
enum class DrawQueue { Shore, Wake, Opaque, Decal, Transparent };

// What things must share to be drawn in one call.
struct DrawState {
  bool operator==(const DrawState&) const = default;

  DrawQueue Queue = DrawQueue::Opaque;
  Mesh* Shape = nullptr;  // Null for effects.
  Texture* Picture = nullptr;
  bool IsTwoSided = true;
  bool IsSeen = true;  // False for what only throws its shadow into the view.
  bool CastsShadow = false;
};

// One draw call. The range is of part records for a mesh, of indices for effects.
struct DrawBatch {
  DrawState State;
  int First = 0;
  int Count = 0;
};

// Everything one camera draws in one frame, sorted and merged into batches. It makes no GL call, and keeps
// its memory from frame to frame.
class DrawList {
 public:
  // The part table's texture has rows of this many records; Parts is padded to whole rows.
  static constexpr int PartsPerRow = 64;

  void Begin(const View& view, const Environment& environment);

  // A higher order is drawn later within its queue; transparent things then go by their place.
  void AddMesh(const DrawState& state, std::span<const PartRecord> parts, Vec3 place, int order = 0);
  // Room for a mesh's part records in the list itself, holding anything until they are filled, to be added
  // by AddMadeMesh; the next call of either kind drops what was made and not added.
  std::span<PartRecord> MakeParts(size_t count);
  void AddMadeMesh(const DrawState& state, Vec3 place, int order = 0);
  // Starts a run of quads that are sorted as one.
  void BeginEffect(Texture* picture, Vec3 place, int order = 0);
  void AddQuad(const EffectQuad& quad);
  void SetWater(const Water& water) { _water = &water; }

  void Finish();

  const View& GetView() const { return _view; }
  const Environment& GetEnvironment() const { return _environment; }
  const ShadowVolume& Shadows() const { return _shadows; }
  bool HasShadows() const { return _shadows.TexelSize > 0; }
  const Water* GetWater() const { return _water; }

  std::span<const DrawBatch> Batches() const { return _batches; }
  std::span<const DrawBatch> Batches(DrawQueue queue) const;
  const std::vector<PartRecord>& Parts() const { return _parts; }
  const std::vector<EffectVertex>& EffectVertices() const { return _effectVertices; }
  const std::vector<uint32_t>& EffectIndices() const { return _effectIndices; }

 private:
  struct Item {
    DrawState State;
    int First;  // In _unsortedParts or _effectVertices.
    int Count;
  };

  // Where an item goes in the order of drawing, made once as it is added, so that the sort compares plain
  // numbers and follows no pointer.
  struct SortKey {
    uint64_t Rank;  // The queue, then the order.
    uint32_t Nearness;
    uint32_t Switches;  // The state's flags, those that are set first.
    uint64_t Shape;     // Serials.
    uint64_t Picture;
    uint32_t Item;  // In _items: among equal keys, the order of adding.
  };

  static bool IsDrawnBefore(const SortKey& a, const SortKey& b);
  void AddItem(const DrawState& state, Vec3 place, int order, size_t first, size_t count);
  DrawBatch Emit(const Item& item);

  View _view;
  Environment _environment;
  ShadowVolume _shadows;
  const Water* _water = nullptr;
  std::vector<Item> _items;
  std::vector<SortKey> _keys;
  std::vector<PartRecord> _unsortedParts;
  size_t _addedParts = 0;  // Those of _unsortedParts that belong to items; MakeParts leaves more.
  std::vector<PartRecord> _parts;
  std::vector<EffectVertex> _effectVertices;
  std::vector<uint32_t> _effectIndices;
  std::vector<DrawBatch> _batches;
};

}  // namespace Engine

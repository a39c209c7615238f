/*
 * Builds one battle tile from its preset: place, collider, ground model, props and coloured marks.
 * Assemble copies the preset into the fields of the grid's cell first and then builds the parts;
 * Start picks which prop is seen. The marks are two meshes, a middle and a rim, which the
 * highlighters of every look repaint.
 */
#include "missions/land/board/base_hexagon.h"

#include "engine/physics/collider.h"
#include "engine/render/model_instance.h"
#include "engine/scene/world.h"
#include "missions/grid/cells/cell_highlighters.h"
#include "missions/grid/units/unit.h"
#include "missions/land/board/mark_shapes.h"
#include "shell/kit/theme.h"
#include "state/util/helmforge_constants.h"
#include "state/util/randomizer.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float TileDepth = 1.2f;
constexpr int Sides = 6;
constexpr float PropSway = 25;  // Degrees by which a prop may be turned either way.
constexpr Color ReachableRim = Color::Hex(0x2583F5);
constexpr Color ReachableMiddle = Color::Hex(0xC4E8FF, 0.55f);
constexpr Color PathMiddle = Theme::Gold.WithAlpha(0.85f);
constexpr Color HighlightedMiddle = Theme::White.WithAlpha(0.3f);

}  // namespace

void BaseHexagon::Assemble() {
  HexGridType = Hexmarch::HexGridType::odd_r;
  OffsetCoord = {_preset.Column, _preset.Row};
  MovementCost = static_cast<float>(_preset.MovementCost);
  // Ground that cannot be walked counts as taken from the start, so that searches for free cells
  // pass it over.
  IsTaken = _preset.Type == CellType::NoWalkable;

  Object& object = GetObject();
  // Odd rows are shifted by half a tile. Column 2 of row 1 lies at x = (2 + 0.5) * 2 = 5, between
  // columns 2 and 3 of row 0, at x = 4 and 6. Higher rows go toward negative z.
  const float stagger = _preset.Row % 2 == 1 ? 0.5f : 0;
  object.SetLocalPosition(
      {(OffsetCoord.x + stagger) * Width, _preset.Ground.Height, -OffsetCoord.y * RowPitch});
  object.SetLayer(HelmforgeConstants::Layers::Cell);
  // Boxes laid like bricks cover the board without gaps, and differ from the hexagons only at the tips.
  object.Add<BoxCollider>(Vec3{Width, TileDepth, RowPitch}, Vec3{0, -TileDepth / 2, 0});

  BuildGround();
  BuildProps();
  BuildMarks();
}

void BaseHexagon::BuildGround() {
  Object& tile = SpawnModel(_preset.Ground.Model, &GetObject());
  tile.SetLocalPosition({0, _preset.Ground.Lift, 0});
  // Turns in steps of 60 degrees vary the look of the model while its outline still fits the
  // neighbours; a draw of 2 gives 120 degrees.
  if (!_preset.Ground.KeepsHeading) {
    tile.SetLocalRotation(
        Euler(0, static_cast<float>(Randomizer::GetRandomNumber(0, Sides)) * 360 / Sides, 0));
  }
  _cellRenderer = tile.Get<MeshRenderer>();
}

// Every model of the cover is spawned here; InitProps later leaves at most one of them showing.
void BaseHexagon::BuildProps() {
  if (!_preset.Cover) return;
  for (const std::string& model : _preset.Cover->Models) {
    Object& prop = SpawnModel(model, &GetObject());
    prop.SetLocalScale(_preset.Cover->Scale);
    prop.SetLocalRotation(Euler(0, Randomizer::GetRandomNumber(-PropSway, PropSway), 0));
    _props.emplace_back(prop);
  }
}

void BaseHexagon::BuildMarks() {
  if (_preset.Type == CellType::NoWalkable) return;
  const MarkShapes& shapes = World::Get<MarkShapes>();
  MeshRenderer& middle = shapes.AddHexagon(GetObject());
  MeshRenderer& rim = shapes.AddHexagonRim(GetObject());
  const auto paint = [&](MeshRenderer& part, Color color) -> Hexmarch::CellHighlighter& {
    return GetObject().Add<Hexmarch::CellRendererHighlighter>(Hexmarch::MeshPaint{part, color});
  };
  // All looks share the same two meshes, so each one has to paint both, or a colour of the look
  // before would stay.
  MarkAsReachableFn = {paint(middle, ReachableMiddle), paint(rim, ReachableRim)};
  MarkAsPathFn = {paint(middle, PathMiddle), paint(rim, Theme::White)};
  MarkAsHighlightedFn = {paint(middle, HighlightedMiddle), paint(rim, Theme::White)};
  UnMarkFn = {paint(middle, Colors::Clear), paint(rim, Colors::Clear)};
  // Clears the fresh meshes, which needs UnMarkFn to be filled already.
  UnMark();

  // Only chest cells get the cross. On the others _digMark stays null, which ShowDigMark allows
  // for.
  if (_preset.Type != CellType::Chest) return;
  _digMark = shapes.AddCross(GetObject());
  _digMark->GetObject().SetName("DigMark");
  _digMark->Tint = Theme::Coral;
  ShowDigMark(false);
}

void BaseHexagon::InitProps() {
  const Ref<Object> drawn = Randomizer::GetRandomElement(_props);
  // With _hideAllProps set, even the drawn prop is switched off.
  for (const Ref<Object>& prop : _props) prop->SetActive(prop == drawn && !_hideAllProps);
}

void BaseHexagon::ShowDigMark(bool isShown) {
  if (_digMark) _digMark->SetActive(isShown);
}

// The depth is from corner to corner, about 2.31, and so more than the row pitch of 1.73, because
// rows interlock.
Vec3 BaseHexagon::GetCellDimensions() const { return {Width, TileDepth, 2 * CornerRadius}; }

void BaseHexagon::SetColor(Color color) {
  if (_cellRenderer) _cellRenderer->Tint = color;
}

void BaseHexagon::OnMouseDown() {
  // An empty cell handles the touch itself; otherwise it goes to the first unit standing there.
  if (CurrentUnits.empty()) return Hexagon::OnMouseDown();
  CurrentUnits.front()->OnMouseDown();
}

std::vector<BaseHexagon*> FreePlaces(const Hexmarch::CellList& cells, CellType type) {
  std::vector<BaseHexagon*> places;
  for (Hexmarch::Cell* cell : cells) {
    auto* hexagon = dynamic_cast<BaseHexagon*>(cell);
    // Cells of another class fail the cast and are skipped. The result keeps the order of the
    // board.
    if (hexagon && hexagon->HexagonCellType() == type && !hexagon->IsTaken) places.push_back(hexagon);
  }
  return places;
}

}  // namespace Brinehold

#pragma once

#include "engine/render/mesh_renderer.h"
#include "missions/grid/cells/hexagon.h"
#include "state/data/land_battle_presets.h"

namespace Brinehold {

// A tile of a battle map, with what stands on it and the marks that the board gives it.
class BaseHexagon final : public Hexmarch::Hexagon {
 public:
  static constexpr float Width = 2;  // Between the flat sides, which face east and west.
  static constexpr float RowPitch = 1.7320508f;
  static constexpr float CornerRadius = RowPitch * 2 / 3;

  explicit BaseHexagon(LandCellPreset preset, bool hideAllProps = false)
      : _preset(std::move(preset)), _hideAllProps(hideAllProps) {}

  CellType HexagonCellType() const { return _preset.Type; }
  // The cross that tells where the chest may be buried.
  void ShowDigMark(bool isShown);

  Engine::Vec3 GetCellDimensions() const override;
  void SetColor(Engine::Color color) override;
  // A thumb that lands at a unit's feet means the unit.
  void OnMouseDown() override;

 private:
  void Assemble() override;
  void Start() override { InitProps(); }
  void BuildGround();
  void BuildProps();
  void BuildMarks();
  void InitProps();

  LandCellPreset _preset;
  bool _hideAllProps;
  Engine::Ref<Engine::MeshRenderer> _cellRenderer;
  Engine::Ref<Engine::MeshRenderer> _digMark;
  std::vector<Engine::Ref<Engine::Object>> _props;
};

// The cells of that type on which nobody stands.
std::vector<BaseHexagon*> FreePlaces(const Hexmarch::CellList& cells, CellType type);

}  // namespace Brinehold

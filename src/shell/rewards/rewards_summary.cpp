/*
 * Arranges hidden tiles in a centred grid within a square area and reveals them one by one.
 * Prepare creates them in the order of the rewards, and RevealTile takes the same index, so
 * Prepare has to run first.
 */
#include "shell/rewards/rewards_summary.h"

#include <algorithm>
#include <cmath>

#include "shell/effects/sparkles.h"
#include "shell/kit/kit.h"
#include "shell/rewards/reward_tile.h"
#include "state/model/reward.h"

namespace Brinehold {
namespace {

constexpr float AreaSize = 940;
constexpr int FewestColumns = 3;
constexpr int MostRows = 3;  // A fourth would reach down over the chest.
constexpr int MostColumnsWithNames = 3;
constexpr float TileShare = 0.88f;       // Of its cell.
constexpr float NamedTileShare = 0.76f;  // Leaves room for the name below.
constexpr float NameHeight = 52;
constexpr float NamedAmountSize = 54;
constexpr int SparksPerTile = 8;

}  // namespace

void RewardsSummary::Build(Kit& ui) { ui.Self().Size(AreaSize); }

void RewardsSummary::Prepare(const std::vector<Reward>& rewards) {
  const int count = static_cast<int>(rewards.size());
  // At least 3 columns, enough for a near-square grid, and enough to fit 3 rows. 10 rewards give
  // max(3, 4, 4) = 4 columns, 20 give max(3, 5, 7) = 7. The minimum also keeps an empty list from
  // dividing by zero.
  const int columns = std::max(
      {FewestColumns, static_cast<int>(std::ceil(std::sqrt(count))), (count + MostRows - 1) / MostRows});
  const int rows = (count + columns - 1) / columns;
  const bool hasNames = columns <= MostColumnsWithNames;
  const float cell = AreaSize / static_cast<float>(columns);

  for (int index = 0; index < count; ++index) {
    const int row = index / columns;
    const int inThisRow = std::min(columns, count - row * columns);
    // Offsets are in half cells so that short rows stay centred. With 5 rewards in 3 columns, the
    // fourth starts row 1, which has 2 tiles, and gets {-1, -1}: half a cell left and half a cell
    // down.
    const Engine::Vec2 halfCells{2 * (index % columns) - (inThisRow - 1), rows - 1 - 2 * row};

    const Ref<RewardTile> tile = Kit{*this}
                                     .View<RewardTile>()
                                     .Size(cell * (hasNames ? NamedTileShare : TileShare))
                                     .Anchor(Ui::Anchor::Center, halfCells * cell / 2.0f)
                                     .Hidden();
    tile->SetupTile(rewards[index]);
    if (hasNames) {
      tile->SetAmountSize(NamedAmountSize);
      Kit{*tile}
          .Label(Style::HudSmall, rewards[index].GetName())
          .Size(cell, NameHeight)
          .Anchor(Ui::Anchor::Bottom, {0, -NameHeight});
    }
    _currentRewardTiles.push_back(tile);
  }
}

void RewardsSummary::RevealTile(size_t index) {
  RewardTile& tile = *_currentRewardTiles.at(index);
  tile.ShowAnimation();
  Kit{tile}.Add<Sparkles>().Fill()->Burst({.Speed = 600, .Radius = 100, .Lifetime = 0.7f}, SparksPerTile);
}

}  // namespace Brinehold

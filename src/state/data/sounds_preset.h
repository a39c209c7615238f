#pragma once

#include <string>
#include <vector>

namespace Brinehold {

// The address of every sound that the game plays.
struct SoundsPreset {
  std::string GetCoinSfx;
  std::string RewardRevealSfx;
  std::string MiniGameStepFail;
  std::string MiniGameStepSuccess;
  std::string ChestOpenSfx;
  std::string ChestCloseSfx;
  std::string ChestGemOpenSfx;
  std::string GetItemSfx;
  std::string ButtonClickSfx;
  std::string MaleDeathSfx;
  std::string ShipExplodeSfx;
  std::string ShipRepairSfx;
  std::string SwordHitSfx;
  std::string SwordWooshAndHitSfx;
  std::string SwordMissSfx;
  std::string SwordWhooshMissSfx;
  std::string ArrowBodyImpactSfx;
  std::string ArrowWoodImpactSfx;
  std::string ArrowWhooshSfx;
  std::string BowLoadSfx;
  std::string BowLoadShootSfx;
  std::string AxeHitSfx;
  std::string AxeThrowSfx;
  std::string BladeHitSfx;
  std::string BladeWhooshSfx;
  std::string CannonFireSfx;
  std::string CannonHitSfx;
  std::string CannonMissSfx;
  std::string CannonReloadSfx;
  std::string AmbienceSfx;
  std::string Music;

  // Every one of the above, so that all can be made ready before they are first played.
  std::vector<std::string> Clips;
};

}  // namespace Brinehold

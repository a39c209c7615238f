#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Reward;

// A reward's picture in its rarity's frame, with its amount. It may be given any size.
class RewardTile final : public Engine::Component {
 public:
  void Build(Kit& ui);

  void SetupTile(const Reward& reward);
  // Sets it up and shows it at once.
  void ShowTile(const Reward& reward);
  // For a tile that is drawn larger than usual.
  void SetAmountSize(float fontSize);
  // Pops it in.
  void ShowAnimation();
  // Removes it for good.
  void HideTile();

 private:
  Ref<FramedPicture> _picture;
};

}  // namespace Brinehold

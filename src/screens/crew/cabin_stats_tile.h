#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Ship;

// The cabin bar: how the ship's places are shared between crew, passengers and nobody.
class CabinStatsTile final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Set(const Ship& ship);
  // Reads the same ship again.
  void UpdateStats();

 private:
  // One stretch of the bar, with its line of the legend.
  struct Segment {
    Ref<Ui::Rect> Bar;
    Ref<Ui::Label> CountText;
  };

  static void ShowCount(const Segment& segment, int count);

  const Ship* _ship = nullptr;
  Ref<Ui::Label> _cabinCapacityText;
  Segment _crew;
  Segment _passengers;
  Segment _free;
};

}  // namespace Brinehold

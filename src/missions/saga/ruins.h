#pragma once

#include "missions/saga/map_site.h"

namespace Brinehold {

struct RuinsInfo;

// An island's last battle, which opens once all of its levels are won. Its artifact hovers beside it.
class Ruins final : public MapSite {
 public:
  Ruins(Ref<Engine::Object> building, Engine::Vec3 markerOffset)
      : MapSite(std::move(building), markerOffset) {}

  void SetupRuins(int islandId, const RuinsInfo& ruins);

 private:
  void BuildGoods(Kit& ui) override;
  void OnTapped() override;

  Ref<Ui::Image> _ruinIcon;
  Ref<Engine::Object> _defeatedMark;
  int _islandId = -1;
  const RuinsInfo* _ruinsInfo = nullptr;
};

}  // namespace Brinehold

#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "missions/saga/map_site.h"

namespace Brinehold {

class SpecialAreaData;

// A region's plantation or village on the map. A tap opens its store; beside it waits its free good.
class SpecialAreaView final : public MapSite {
 public:
  SpecialAreaView(Ref<Engine::Object> building, Engine::Vec3 markerOffset)
      : MapSite(std::move(building), markerOffset) {}

  // The data belongs to the map saga, which outlives every scene.
  void Init(SpecialAreaData& data, int mapSagaIslandId, const std::string& regionId);
  void OnFreeResourceButtonClick();

 private:
  void BuildGoods(Kit& ui) override;
  void OnTapped() override;
  void Update() override;

  bool HasFreeResource() const;
  bool IsFreeResourceDue() const;
  void SetNewResource();
  void RefreshResourceImage();
  void RefreshTimer();

  Ref<Engine::Object> _readyGlow;
  Ref<Ui::Button> _freeItemButton;
  Ref<FramedPicture> _itemAvatar;
  Ref<Ui::Label> _infoText;
  Ref<Ui::Label> _timerText;
  Engine::Tween _punch;

  SpecialAreaData* _currentSpecialAreaData = nullptr;
  std::string _currentRegionId;
};

}  // namespace Brinehold

#pragma once

#include "engine/ui/pointer.h"
#include "shell/kit/kit_fwd.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Brinehold {

// What special areas and ruins share: a building in a clearing, with a name plate. Once it is unlocked it
// glitters and can be tapped.
class MapSite : public Engine::Component, public Ui::IClickHandler {
 protected:
  // `markerOffset` leads from the middle of the clearing to where there is room for its name and its goods.
  MapSite(Engine::Ref<Engine::Object> building, Engine::Vec3 markerOffset)
      : _building(std::move(building)), _markerOffset(markerOffset) {}

  void Assemble() override;
  // What it has to give, under its name.
  virtual void BuildGoods(Kit& ui) = 0;
  virtual void OnTapped() = 0;

  void ShowSite(std::string_view name, bool isUnlocked);
  void ShowGoods(bool isShown) { _goods->SetActive(isShown); }
  bool IsUnlocked() const { return _isUnlocked; }
  Engine::Object& Building() const { return *_building; }

 private:
  void OnPointerClick(const Ui::Pointer& pointer) final;
  void BuildNamePlate(Kit& ui);

  Ref<Engine::Object> _building;
  Engine::Vec3 _markerOffset;
  Ref<Engine::Collider> _collider;
  Ref<Engine::ParticleSystem> _zoneEffect;
  Ref<Engine::Object> _lock;
  Ref<Ui::Label> _nameText;
  Ref<Engine::Object> _goods;
  bool _isUnlocked = false;
};

}  // namespace Brinehold

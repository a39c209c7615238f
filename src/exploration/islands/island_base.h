#pragma once

#include <memory>
#include <optional>
#include <string>

#include "exploration/objects/exploration_object_base.h"
#include "screens/trade/merchant_stand.h"
#include "state/model/quest.h"

namespace Brinehold {

class IslandLocationBase;
class IslandVisibilityHandler;
struct IslandPreset;

// What both kinds of island share: a model that comes and goes with the ship, a merchant, and the visit
// that a tap begins. An island needs its record for all that concerns a visit.
class IslandBase : public ExplorationObjectBase, public IMerchantStand {
 public:
  static constexpr float VisibilityRange = 700;

  bool IsVisible() const override { return ExplorationObjectBase::IsVisible() && _record; }
  void Release() override;

  virtual bool IsIslandOfLocation(const std::string& locationId) const = 0;
  // The name of the real place, if it has one.
  virtual std::optional<std::string> GetPOILocationName() const { return std::nullopt; }
  virtual bool CanEditName() const { return false; }
  // Ignored unless CanEditName.
  virtual void ChangeIslandName(const std::string& /*newName*/) {}
  virtual void ClaimIslandRewards() = 0;

  // Null for an island that has not been discovered.
  const std::shared_ptr<IslandLocationBase>& GetIslandLocationBase() const { return _record; }
  const std::string& GetIslandName() const;
  const IslandPreset& GetIslandPreset() const;
  bool CanVisitIsland() const;
  std::string GetTimeToNextVisit() const;

  // From the tap until its popup has closed.
  bool IsBeingVisited() const { return _isBeingVisited; }
  void UnlockIsland();

  std::vector<std::shared_ptr<CargoItemData>> ShopItems() override { return {}; }
  OrderedMap<std::string, int> RequestItems() override;
  void OnRequestCompleted(const std::string& itemId) override;
  TimeSpan GetTimeToRefresh() override;

 protected:
  explicit IslandBase(float visualScale = 1)
      : ExplorationObjectBase(ActivityColliderType::Sphere, visualScale) {}

  void Assemble() override;
  void OnCreated(Engine::Vec3 position, Engine::Object& distanceTarget);
  // Loads the model if it may be shown and the ship is near.
  void InitIslandVisual();
  virtual const std::string& GetPrefabAssetReference() const;
  virtual void OnIslandClicked();
  void ProgressDestinationTask() const;

  std::shared_ptr<IslandLocationBase> _record;
  bool ShowIslandVisual = false;

 private:
  void LateUpdate() final;
  void OnPointerClick(const Engine::Ui::Pointer&) final;
  void SetActivityLayer() final;
  void OnActivityVisibilityReached() final { UnloadVisual(); }

  void OnIslandVisibilityChanged(bool isVisible);
  void OnIslandVisited(const std::string& locationId);
  void ShowPassengers(const QuestList& quests);
  void ShowIslandPopup();

  Engine::Ref<IslandVisibilityHandler> _visibilityHandler;
  bool _isBeingVisited = false;
};

}  // namespace Brinehold

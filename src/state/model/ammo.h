#pragma once

#include "engine/core/event.h"

namespace Brinehold {

// How many more pirate ships the player can fight. The count has no floor.
class Ammo {
 public:
  explicit Ammo(int ammoCount) : _ammoCount(ammoCount) {}

  int AmmoCount() const { return _ammoCount; }
  bool IsExist() const { return _ammoCount > 0; }

  void Increase(int val) { ChangeCount(val); }
  void Decrease(int val) { ChangeCount(-val); }
  void ChangeCount(int val) { ReloadAmmo(_ammoCount + val); }
  void ReloadAmmo(int totalAmmo) {
    _ammoCount = totalAmmo;
    OnAmmoCountChanged.Raise(totalAmmo);
  }

  Engine::Event<int> OnAmmoCountChanged;  // The new count.

 private:
  int _ammoCount;
};

}  // namespace Brinehold

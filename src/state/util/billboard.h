#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Turns its object the way the main camera looks, whenever it is shown.
class Billboard : public Engine::Component {
 public:
  virtual void SetBillboardState(bool state) { SetActive(state); }

 protected:
  void AlignWithCamera();

 private:
  void OnEnable() override { AlignWithCamera(); }
  void Start() override { AlignWithCamera(); }
};

// A billboard that keeps turning, for a camera or a bearer that moves.
class MoveableBillboard : public Billboard {
 public:
  void SetBillboardState(bool state) override;

  bool UpdateEnabled = true;

 private:
  void LateUpdate() override;
};

}  // namespace Brinehold

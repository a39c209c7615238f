#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// The base of a widget that refreshes itself every few seconds of real time.
class UIWithTimer : public Engine::Component {
 public:
  virtual void Init(float interval) { _interval = interval; }
  void SetUpdateState(bool isUpdating) { _isUpdating = isUpdating; }
  void TryUpdateUI();

 protected:
  // An override runs this one too, which notes the time.
  virtual void OnUIUpdate();
  void Update() override { TryUpdateUI(); }

 private:
  double _lastUpdateTime = 0;
  bool _isUpdating = false;
  float _interval = 0;
};

}  // namespace Brinehold

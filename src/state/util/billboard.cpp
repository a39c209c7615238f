#include "state/util/billboard.h"

#include "engine/render/camera.h"

namespace Brinehold {

using namespace Engine;

// The camera is looked up each time: it may wake after the billboard does.
void Billboard::AlignWithCamera() {
  if (const Ref<Camera> camera = Camera::Main())
    GetObject().SetRotation(LookRotation(camera->GetObject().Forward()));
}

void MoveableBillboard::SetBillboardState(bool state) {
  Billboard::SetBillboardState(state);
  UpdateEnabled = state;
}

void MoveableBillboard::LateUpdate() {
  if (UpdateEnabled) AlignWithCamera();
}

}  // namespace Brinehold

/*
 * Draws a bouncing arrow and a pulsing ring over an object and turns a tap into one event.
 * Assemble makes the parts, Start hides them if the preset's mark is stored, and Show and Hide
 * share one tween for the bounce. Complete stores the mark and raises OnClicked, but leaves hiding
 * to others.
 */
#include "exploration/tutorial/tutorial_indicator.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/model_instance.h"
#include "engine/tween/tweens.h"
#include "exploration/tutorial/tutorial_manager.h"
#include "shell/kit/tap_feedback.h"
#include "shell/kit/theme.h"

namespace Brinehold {
namespace {

using namespace Engine;

const Vec3 ArrowPosition{0, 44, 0};
constexpr float ArrowScale = 13;
constexpr Color ArrowGlow = Theme::Gold.WithAlpha(0.6f);
const Vec3 TouchCenter{0, 25, 0};
constexpr float TouchRadius = 55;
constexpr float RingInnerRadius = 47;
constexpr float RingOuterRadius = 53;
constexpr float RingSwell = 1.08f;

}  // namespace

void TutorialIndicator::Assemble() {
  // Centred at height 25 with radius 55, the sphere reaches from -30 to 80 and so holds the
  // arrow's place at 44.
  GetObject().Add<SphereCollider>(TouchRadius, TouchCenter).IsTrigger = true;
  _indicatorTransform = SpawnModel("props/pointer", &GetObject());
  _indicatorTransform->SetLocalScale(ArrowScale);
  _indicatorTransform->Get<MeshRenderer>()->Flash = ArrowGlow;

  Object& ring = GetObject().CreateChild("Ring");
  ring.Add<MeshRenderer>(
      std::make_shared<Mesh>(MeshShapes::Ring(RingInnerRadius, RingOuterRadius, MeshShapes::Round, 0)),
      Material::Mark(Theme::Gold));
  // The outer edge swells from 53 to about 57 and back, 0.8 seconds each way.
  Tweens::Scale(ring, RingSwell, _moveDuration).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
}

void TutorialIndicator::Start() {
  if (tutorialPreset && TutorialManager::HasSeenTutorial(tutorialPreset->Id)) {
    Hide();
  } else {
    Show();
  }
}

void TutorialIndicator::Show() {
  tween.Kill();
  // A bounce killed halfway leaves the arrow off its place, and the next one would start from
  // there.
  _indicatorTransform->SetLocalPosition(ArrowPosition);
  tween = Tweens::PunchPosition(*_indicatorTransform, _punchPos, _moveDuration, 0).SetLoops(Forever);
  SetActive(true);
}

void TutorialIndicator::Hide() {
  tween.Kill();
  SetActive(false);
}

void TutorialIndicator::Update() {
  // The direction is flattened first, so the arrow turns to the ship without tilting.
  _indicatorTransform->SetRotation(LookRotation(Flattened(_ship->Position() - GetObject().Position())));
}

void TutorialIndicator::Complete() {
  PlayTapFeedback();
  if (tutorialPreset) TutorialManager::StartTutorial(*tutorialPreset, {});
  OnClicked.Raise();
}

}  // namespace Brinehold

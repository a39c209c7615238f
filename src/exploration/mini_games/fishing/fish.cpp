/*
 * Runs a hooked fish from its first swim to its catch or escape. Swim heads for a point within the
 * line's reach and calls itself again on arrival, while Update pays out the line and each tap
 * reels it in. Once the line is over, taps no longer count, and Land or Escape plays the last
 * movement.
 */
#include "exploration/mini_games/fishing/fish.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/model_instance.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "exploration/animations/animations_manager.h"
#include "exploration/mini_games/hanging_curve.h"
#include "shell/kit/theme.h"
#include "state/util/randomizer.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr const char* Species[] = {"fish/snapper", "fish/butterfly", "fish/puffer"};
constexpr float ModelScale = 4.6f;
constexpr float Freeboard = 0.5f;
constexpr float TouchRadius = 3.2f;
constexpr float RingWidth = 0.25f;
constexpr float RingPulse = 0.85f;
constexpr float PulseSeconds = 0.4f;
constexpr float MoveSpeed = 5;
constexpr float RotationSpeed = 5;
constexpr float RopeLengthOffset = 1;  // It swims this much short of the line's length.
constexpr float LineWidth = 0.14f;
constexpr float LineSag = 0.7f;
constexpr float SplashScale = 2;
constexpr float HangingDepth = 2;
constexpr float HangingTurnSeconds = 1;
constexpr float LandingSeconds = 2;
constexpr float EscapeDistance = 20;
constexpr float EscapeSeconds = 1.5f;

}  // namespace

void Fish::Assemble() {
  GetObject().Add<SphereCollider>(TouchRadius).IsTrigger = true;
  _model = SpawnModel(Randomizer::GetRandomElement(Species), &GetObject());
  _model->SetLocalScale(ModelScale);
  _model->SetLocalPosition({0, Freeboard, 0});
  _model->Add<Animator>().Play("Struggle");

  // The ring's outer edge is the collider's radius, so it marks where a tap counts. The pulse
  // draws it in from 3.2 to 2.72.
  _ring = GetObject().CreateChild("Ring");
  _ring->Add<MeshRenderer>(std::make_shared<Mesh>(MeshShapes::Ring(TouchRadius - RingWidth, TouchRadius)),
                           Material::Mark(Theme::White, 1));
  Tweens::Scale(*_ring, RingPulse, PulseSeconds).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);

  _lineRenderer = Spawn<LineRenderer>(&GetObject());
  _lineRenderer->StartWidth = _lineRenderer->EndWidth = LineWidth * GetObject().Scale().x;
}

// The tip of the rod in the space of the fish's parent, where the fish moves. It is asked for anew
// each time, since the rod jerks.
Vec3 Fish::Anchor() const { return GetObject().Parent()->InverseTransformPoint(_anchorPoint->Position()); }

void Fish::Swim() {
  // X stays positive, so the fish heads away from the ship, at most about 63 degrees to either
  // side. With a line of 10 it aims 9 from the anchor, before the height is taken out.
  const Vec3 direction = Normalized(Vec3{Random().Range(0.5f, 1.0f), 0, Random().Range(-1.0f, 1.0f)});
  const Vec3 target = Flattened(Anchor() + direction * (_line.Length() - RopeLengthOffset));
  _moveFishTween = Tweens::LocalMove(GetObject(), target, MoveSpeed)
                       .SetSpeedBased()
                       .OnUpdate(*this, [this, target] { TurnTowards(target); })
                       .OnComplete(*this, &Fish::Swim);
}

void Fish::TurnTowards(Vec3 target) {
  const Vec3 way = Normalized(Flattened(target - GetObject().LocalPosition()));
  // On arrival there is no direction left to look in, so the fish keeps its heading.
  if (way == Vec3{0}) return;
  GetObject().SetLocalRotation(
      Slerp(GetObject().LocalRotation(), LookRotation(way), RotationSpeed * Time::Delta()));
}

void Fish::Update() {
  if (_line.IsOver()) return;
  _line.PayOut(Time::Delta());
  // The line must count as over from here on, or Escape would run again in the next frame.
  if (_line.IsFishLost()) Escape();
}

void Fish::LateUpdate() {
  // Escape destroys the renderer while the fish itself goes on updating.
  if (!_lineRenderer) return;
  const float sag = _line.IsOver() ? 0 : LineSag * GetObject().Scale().x;
  _lineRenderer->Points = HangingCurve(_anchorPoint->Position(), _model->Find("Mouth")->Position(), sag);
  _lineRenderer->Tint = _line.GetColor();
}

void Fish::OnPointerDown(const Ui::Pointer&) {
  if (_line.IsOver()) return;
  // The old target was chosen for a longer line. Left alive, this movement would compete with the
  // next one and start another Swim when it completes.
  _moveFishTween.Kill();
  AnimationsManager::ShowWaterSplashEffect(GetObject().Position(), SplashScale * GetObject().Scale().x);
  _line.ReelIn();
  // Raised after the line is shortened, because the listener asks the line whether this tap was
  // the last.
  OnReeledIn.Raise();
  if (_line.IsFishCaught()) {
    Land();
  } else {
    Swim();
  }
}

void Fish::Land() {
  _ring->SetActive(false);
  const Vec3 angles = EulerAngles(GetObject().LocalRotation());
  Tweens::LocalRotate(GetObject(), Euler(-90, angles.y, angles.z), HangingTurnSeconds);
  // The turn takes one second and the lift two, so the fish already hangs upright when the catch
  // is announced.
  Tweens::LocalMove(GetObject(), Anchor() - Axis::Up * HangingDepth, LandingSeconds)
      .OnComplete(*this, [this] { OnFishCaught.Raise(); });
}

void Fish::Escape() {
  _moveFishTween.Kill();
  _ring->SetActive(false);
  Destroy(_lineRenderer->GetObject());
  GetObject().SetLocalRotation(LookRotation(Axis::Right));
  // Announced before the fish swims off, so the game can begin to close meanwhile. The flight
  // covers 20 units in 1.5 seconds, over twice the usual speed.
  OnFishUncaught.Raise();
  Tweens::LocalMove(GetObject(), Axis::Right * EscapeDistance, EscapeSeconds)
      .SetRelative()
      .OnComplete(*this, [this] { _model->SetActive(false); });
}

}  // namespace Brinehold

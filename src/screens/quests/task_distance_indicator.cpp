/*
 * Points an arrow from the ship to a tracked destination and shows the distance. Set starts the
 * tracking, and Update repeats Calculate at an interval while the body is visible. Hide only
 * covers the dial, so Continue can bring it back; Stop also forgets the ship and the target, after
 * which Continue does nothing.
 */
#include "screens/quests/task_distance_indicator.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "screens/quests/quest_map.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using Engine::Vec3;

constexpr float DialSize = 140;
constexpr float DialRim = 7;
constexpr float ArrowSize = 100;
constexpr float MarkSize = 76;
constexpr float TurnSeconds = 0.35f;

}  // namespace

void TaskDistanceIndicator::Build(Kit& ui) {
  const auto dial = [&] {
    _indicator = ui.Icon(Sprite{"quests/needle"}, ArrowSize).Name("Indicator");
    _ontargetImage = ui.Icon(Sprite{"shapes/check"}, MarkSize).Tint(Theme::Lime).Name("OnTargetImage");
  };
  const auto body = ui.Column([&] {
    ui.Stack(dial).Size(DialSize).Background(
        {.Top = Theme::Chip, .Radius = Ui::FullyRound, .Border = DialRim, .BorderColor = Theme::Gold});
    _distanceText = ui.Label(Style::Hud).Name("DistanceText");
  });
  _body = body.Name("Body").Untouchable().Hidden();
}

void TaskDistanceIndicator::Set(Engine::Object& playerTransform, Vec3 targetPos, std::string destinationId) {
  _map = Engine::FindFirst<IQuestMap>();
  _playerTransform = playerTransform;
  _targetPos = targetPos;
  _destinationId = std::move(destinationId);
  Show();
}

void TaskDistanceIndicator::Continue() {
  if (_playerTransform) Show();
}

// Reaching any other destination leaves the tracking on.
void TaskDistanceIndicator::Reached(const std::string& destinationId) {
  if (destinationId == _destinationId) Stop();
}

void TaskDistanceIndicator::Stop() {
  Hide();
  _playerTransform = nullptr;
  _targetPos = Vec3{0};
  _destinationId.clear();
}

void TaskDistanceIndicator::Show() {
  _body->SetActive(true);
  // Calculated at once, so that the dial does not open with old figures.
  Calculate();
}

void TaskDistanceIndicator::Hide() { _body->SetActive(false); }

void TaskDistanceIndicator::Update() {
  if (!_body->IsActive()) return;
  _time += Engine::Time::Delta();
  if (_time > CalculationInterval) Calculate();
}

// A place that can no longer be located keeps its last known position. Within OnTargetDistance the
// check mark replaces the arrow, which is then not turned.
void TaskDistanceIndicator::Calculate() {
  _time = 0;
  if (!_playerTransform) return;
  // The map moves its origin along with the ship, so a scene position does not keep.
  if (_map) _targetPos = _map->LocateDestination(_destinationId).value_or(_targetPos);

  const Vec3 ship = _playerTransform->Position();
  const bool isOnTarget = glm::distance(ship, _targetPos) < OnTargetDistance;
  _distanceText->SetText(DistanceText(ship, _targetPos));
  _ontargetImage->SetActive(isOnTarget);
  _indicator->SetActive(!isOnTarget);
  if (!isOnTarget) TurnArrow(_targetPos - ship);
}

void TaskDistanceIndicator::TurnArrow(Vec3 offset) {
  const Ref<Engine::Camera> camera = Engine::Camera::Main();
  if (!camera) return;
  // Height is dropped, so only the horizontal direction turns the arrow.
  offset.y = 0;
  const Engine::Object& view = camera->GetObject();
  // For a target straight ahead of the camera this is atan2(0, d), 0 degrees; for one due right it
  // is atan2(d, 0), 90 degrees, applied as -90 about z.
  const float bearing =
      glm::degrees(std::atan2(glm::dot(offset, view.Right()), glm::dot(offset, view.Forward())));
  // The previous turn is stopped first, or two tweens would rotate the same arrow.
  _turning.Kill();
  _turning = Engine::Tweens::LocalRotate(*_indicator, Engine::Euler(0, 0, -bearing), TurnSeconds);
}

}  // namespace Brinehold

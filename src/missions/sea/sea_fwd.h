#pragma once

#include "shell/kit/kit_fwd.h"

// What the sea battle's headers name without needing to know.
namespace Engine {
class Collider;
class ImpulseSource;
class LineRenderer;
class MeshRenderer;
class NavAgent;
class NavSurface;
class ParticleSystem;
class Rigidbody;
class VirtualCamera;
class Wake;
}  // namespace Engine

namespace Brinehold {

class AreaIndicator;
class BombObstacle;
class MiniGameEnemyShip;
class MiniGamePlayerShip;
class MissionController;
class SeaBattleHud;
class SeaBattleIsland;
class SeaBattleManager;

namespace SeaBattleTags {
inline constexpr char Manager[] = "SeaBattleManager";
inline constexpr char PlayerShip[] = "PlayerShip";
inline constexpr char TriggerArea[] = "TriggerArea";
}  // namespace SeaBattleTags

}  // namespace Brinehold

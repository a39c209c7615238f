#pragma once

#include "engine/render/particle_system.h"

// The game's particle effects. Each function builds one onto an object and returns the system that heads
// it. They play when shown, and are about two metres across: scale the object for more.
namespace Brinehold::ParticleEffects {

// These play once.
Engine::ParticleSystem& WaterSplash(Engine::Object& object);
Engine::ParticleSystem& WhitePuff(Engine::Object& object);
Engine::ParticleSystem& Explosion(Engine::Object& object);
Engine::ParticleSystem& MuzzleFlash(Engine::Object& object);  // Along +Z.
Engine::ParticleSystem& Sparkles(Engine::Object& object);
Engine::ParticleSystem& Repair(Engine::Object& object);

// These go on until they are stopped.
Engine::ParticleSystem& Smoke(Engine::Object& object);
Engine::ParticleSystem& SmokeTrail(Engine::Object& object);
Engine::ParticleSystem& Spray(Engine::Object& object);
Engine::ParticleSystem& Ripples(Engine::Object& object);

using Builder = Engine::ParticleSystem& (*)(Engine::Object&);

// Plays an effect on an object of its own, which hides itself afterwards and plays the next effect of its
// kind, so that a volley of them makes no new objects.
Engine::ParticleSystem& PlayAt(Builder effect, Engine::Vec3 position, float scale = 1);
// Makes so many more of that effect for PlayAt, hidden, with the scene that will play them: the first of them
// to play is then no slower than the next.
void Stock(Builder effect, int count);

}  // namespace Brinehold::ParticleEffects

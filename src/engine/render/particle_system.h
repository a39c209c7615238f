#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_style.h"

namespace Engine {

// An emitter and its particles, which fly in world space. An effect of several kinds of particle is a
// system with more on its child objects; every operation here includes those.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(const ParticleStyle& style) : Style(style) {}

  // From the beginning; particles in flight stay. They are born at the end of the frame's updates, so the
  // object may still be placed.
  void Play();
  // Particles in flight live out their lives.
  void Stop();
  // Pauses or resumes the flow without starting over.
  void SetEmitting(bool isEmitting);

  // Emitting, or with particles still in flight.
  bool IsAlive() const;
  // Seconds from Play until the last particle is gone; for a loop, from Stop.
  float Duration() const;
  // This system's own.
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Submit(DrawList& list) override;

  // What becomes of its object once it has played and is no longer alive. A hidden one plays again when it
  // is shown, with the room for its particles that it had.
  enum class Done { Stays, Destroys, Hides };

  ParticleStyle Style;
  bool PlaysWhenShown = true;
  Done WhenDone = Done::Stays;

 private:
  static bool IsAliveUnder(const Object& object);

  struct Particle {
    Vec3 Position;
    Vec3 Velocity;
    float Size;
    float Lifetime;
    float Angle;  // Degrees.
    float Spin;
    float Age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Restart();
  void Advance(float seconds);
  void Emit(int count);
  float Draw(Between range) { return _random.Range(range.Min, range.Max); }
  Vec3 DrawDirection();

  std::vector<Particle> _particles;
  RandomSource _random;  // Its own, so that a change of looks never changes the game's luck.
  Vec3 _lastPosition{0};
  float _elapsed = 0;
  float _owed = 0;  // The fraction of a particle left over from the last frame.
  bool _isPlaying = false;
  bool _isEmitting = true;
  bool _isBurstDue = false;
  bool _hasPlayed = false;
};

}  // namespace Engine

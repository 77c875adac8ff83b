#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Texture.h"

namespace tf {

class Random;

// Camera-facing sprites thrown out along the object's up axis (+Y) in a cone,
// simulated on the CPU in scaled time. Sizes in metres, speeds in m/s.
class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;
  float rate = 20;        // particles per second while playing
  float lifetime = 1.5f;  // seconds
  float speed = 2;
  float spread = 20;  // half-angle of the cone, degrees
  float gravity = 0;  // m/s^2 pulling down
  float startSize = 0.3f;
  float endSize = 0.8f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  int maxParticles = 256;
  bool additive = false;   // glowing sparks add light; smoke and dust blend
  Asset<Texture> texture;  // a soft round spot when empty

  static void describe(ClassBuilder<ParticleSystem>& c) {
    c.field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("rate", &ParticleSystem::rate)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("spread", &ParticleSystem::spread)
        .field("gravity", &ParticleSystem::gravity)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSize", &ParticleSystem::endSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("additive", &ParticleSystem::additive)
        .field("texture", &ParticleSystem::texture)
        .op("Play", &ParticleSystem::Play)
        .op("Stop", &ParticleSystem::Stop)
        .op("Clear", &ParticleSystem::Clear);
  }

  struct Particle {
    Vec3 position;  // world space, metres
    Vec3 velocity;
    float age = 0;  // seconds
    float size = 0;
    Color color;
  };

  void Play();
  void Stop();  // no new particles; those alive finish their lives
  void Clear();
  bool isPlaying() const { return playing_; }
  // Throws n particles out now, playing or not (bursts).
  void emit(int n);
  int aliveCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // One step of dt seconds: ages, moves and emits. Called by the render system.
  void advance(float dt, Random& random);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void spawn(Random& random);

  std::vector<Particle> particles_;
  float emitDebt_ = 0;  // fraction of a particle owed from earlier steps
  int pendingBurst_ = 0;
  bool playing_ = false;
};

}  // namespace tf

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
  TF_COMPONENT(ParticleSystem);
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
  int maxParticles = 256;  // held at kMostParticles
  // A system's own ceiling whatever its content says: a phone draws nothing like it.
  static constexpr int kMostParticles = 100000;
  bool additive = false;   // glowing sparks add light; smoke and dust blend
  Asset<Texture> texture;  // a soft round spot when empty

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

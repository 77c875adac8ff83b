/*
 * Simulates particles in world space: advance ages and moves the living, removes the expired, then
 * spawns new ones into the room left. Spawns come from the steady rate, whose fractions carry over
 * in emitDebt_, and from bursts that emit queues in pendingBurst_. While enabled, a system is on
 * its scene's RenderWorld list.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/render/RenderWorld.h"

namespace tf {

void ParticleSystem::describe(ClassBuilder<ParticleSystem>& c) {
  c.TF_FIELD(playOnAwake)
      .TF_FIELD(rate)
      .TF_FIELD(lifetime)
      .TF_FIELD(speed)
      .TF_FIELD(spread)
      .TF_FIELD(gravity)
      .TF_FIELD(startSize)
      .TF_FIELD(endSize)
      .TF_FIELD(startColor)
      .TF_FIELD(endColor)
      .TF_FIELD(maxParticles)
      .TF_FIELD(additive)
      .TF_FIELD(texture)
      .TF_OP(Play)
      .TF_OP(Stop)
      .TF_OP(Clear);
}

void ParticleSystem::awake() {
  // The clamp comes before the cast, as a negative maxParticles would become a huge size_t.
  particles_.reserve(static_cast<size_t>(std::clamp(maxParticles, 0, kMostParticles)));
  playing_ = playOnAwake;
}

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop() {
  playing_ = false;
  // Drops the owed fraction so that a later Play starts from zero; a queued burst still comes out
  // at the next advance.
  emitDebt_ = 0;
}

void ParticleSystem::Clear() {
  particles_.clear();
  emitDebt_ = 0;
  pendingBurst_ = 0;
}

void ParticleSystem::emit(int n) {
  // Bursts beyond any system's room add nothing, so the count stops before it could overflow.
  pendingBurst_ = static_cast<int>(std::min<int64_t>(int64_t{pendingBurst_} + std::max(0, n), kMostParticles));
}

void ParticleSystem::spawn(Random& random) {
  if (static_cast<int>(particles_.size()) >= std::min(maxParticles, kMostParticles)) return;
  const Transform& t = transform();
  // A direction inside the cone around the object's up axis.
  float cone = glm::radians(std::clamp(spread, 0.f, 180.f));
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
  // instead of crowding them at the axis. A spread of 60 gives cosines from 0.5 to 1.
  float cosTheta = 1 - random.range(0.f, 1.f) * (1 - std::cos(cone));
  float sinTheta = std::sqrt(std::max(0.f, 1 - cosTheta * cosTheta));
  float phi = random.range(0.f, 6.2831853f);
  Vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
  Particle p;
  p.position = t.position();
  p.velocity = t.rotation() * local * speed;
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::advance(float dt, Random& random) {
  if (dt < 0) dt = 0;
  // Keeps the division by life below finite for a zero or negative lifetime.
  float life = std::max(lifetime, 1e-3f);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    float k = std::clamp(p.age / life, 0.f, 1.f);
    p.size = startSize + (endSize - startSize) * k;
    p.color = {startColor.r + (endColor.r - startColor.r) * k, startColor.g + (endColor.g - startColor.g) * k,
               startColor.b + (endColor.b - startColor.b) * k, startColor.a + (endColor.a - startColor.a) * k};
  }
  // Expired particles go before room is counted, so their places can be refilled in this same
  // step.
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [life](const Particle& p) { return p.age >= life; }),
      particles_.end());
  // Never more is owed than fits: an absurd rate (1e9, 1e30 or infinite per second) fills the
  // system and stops there, instead of spinning through spawns that cannot happen or
  // converting a number no int holds.
  const int room = std::max(0, std::min(maxParticles, kMostParticles) - static_cast<int>(particles_.size()));
  if (playing_ && rate > 0 && dt > 0) emitDebt_ = std::fmin(emitDebt_ + rate * dt, static_cast<float>(room) + 1);
  // Whole particles are taken and the fraction stays: rate 20 with dt 0.08 owes 1.6, so 1 is due
  // and about 0.6 waits; the next step reaches 2.2 and gives 2.
  const int owed = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(owed);
  const int due = static_cast<int>(std::min<int64_t>(int64_t{owed} + pendingBurst_, room));
  // Whatever part of the burst found no room is dropped, not kept for later.
  pendingBurst_ = 0;
  for (int i = 0; i < due; ++i) spawn(random);
}

void ParticleSystem::onEnable() { RenderWorld::add(scene().extension<RenderWorld>().particleSystems, this); }
void ParticleSystem::onDisable() { RenderWorld::remove(scene().extension<RenderWorld>().particleSystems, this); }

}  // namespace tf

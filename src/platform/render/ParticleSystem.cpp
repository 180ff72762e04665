/*
 * Simulates the particles of one emitter in world space. Enabling only marks a play as pending;
 * the next Update starts it and then advances the simulation by the frame's time. Each advance
 * moves and expires the live particles before emitting new ones, so a new particle is first seen
 * at age 0 at the object's position. Disabling stops emission and clears the particles.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/ColorField.h"
#include "platform/render/EnabledList.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

// {"type": "ParticleSystem", "sprite": "effects/smoke", "loop": false, "duration": 0.3, "burst": 12,
//  "emissionRate": 0, "lifetime": 0.5, "speed": 2, "spreadDegrees": 360, "direction": 90,
//  "gravity": [0, 0], "startSize": 0.3, "endSize": 0.05, "startColor": "#FFFFFF", "endColor": "#FFFFFF00",
//  "sortingOrder": 20, "maxParticles": 200, "playOnAwake": true}
const ComponentRegistration<ParticleSystem> particleSystemRegistration("ParticleSystem", [](ParticleSystem& p, FieldReader& f) {
    f.Read("sprite", p.sprite);
    f.Read("playOnAwake", p.playOnAwake);
    f.Read("loop", p.loop);
    f.Read("duration", p.duration);
    f.Read("emissionRate", p.emissionRate);
    f.Read("burst", p.burst);
    f.Read("lifetime", p.lifetime);
    f.Read("speed", p.speed);
    f.Read("spreadDegrees", p.spreadDegrees);
    f.Read("direction", p.direction);
    f.Read("gravity", p.gravity);
    f.Read("startSize", p.startSize);
    f.Read("endSize", p.endSize);
    ReadColor(f, "startColor", p.startColor);
    ReadColor(f, "endColor", p.endColor);
    f.Read("sortingOrder", p.sortingOrder);
    f.Read("maxParticles", p.maxParticles);
});

// A private generator: effects must not disturb the game's seeded random numbers.
float NextUnit(unsigned& state) {
    // These xorshift steps never turn a nonzero state into zero, so the seed must be nonzero: a
    // zero state would stay zero.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // 24 bits fit a float exactly, which keeps the result below 1.
    return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

void ParticleSystem::OnEnable() {
    EnabledList<ParticleSystem>::Add(this);
    playPending_ = playOnAwake;
}

void ParticleSystem::OnDisable() {
    EnabledList<ParticleSystem>::Remove(this);
    Stop(true);
}

void ParticleSystem::Play() {
    // Clears the pending start, so an explicit Play before the first Update does not burst twice.
    playPending_ = false;
    emitting_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
    playPending_ = false;
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Update() {
    if (playPending_) Play();
    Advance(Time::deltaTime());
}

void ParticleSystem::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    // The fraction carries over: at 40 per second and 0.016 s frames, 0.64 is owed and none
    // emitted, then 1.28 emits one and keeps 0.28.
    emitCarry_ += emissionRate * dt;
    int due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    Emit(due);
    cycleTime_ += dt;
    if (cycleTime_ < duration) return;
    if (loop) {
        // Keeps the overshoot so that cycles do not drift: 0.51 s into a 0.5 s cycle leaves 0.01.
        cycleTime_ -= duration;
        Emit(burst);
    } else {
        emitting_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    Vec2 origin = transform().position();
    // Particles over the cap are dropped, not owed to a later frame.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The cone is centred on `direction`: 90 with a spread of 60 gives angles from 60 up to
        // 120 degrees.
        float angle = (direction + (NextUnit(seed_) - 0.5f) * spreadDegrees) * std::numbers::pi_v<float> / 180;
        // Speed varies from half to one and a half times `speed`.
        float s = speed * (0.5f + NextUnit(seed_));
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * s, std::sin(angle) * s};
        p.lifetime = lifetime * (0.75f + 0.5f * NextUnit(seed_));
        p.rotation = NextUnit(seed_) * 360;
        particles_.push_back(p);
    }
}

}  // namespace holdout

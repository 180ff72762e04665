#pragma once
// A small particle emitter for death, impact, aura and reward effects: particles leave the
// object's position in a cone, fade from `startColor` to `endColor` and shrink or grow from
// `startSize` to `endSize` over their lifetime. Runs on game time, so a pause freezes it.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/Color.h"

namespace holdout {

struct Particle {
    Vec2 position;  // world units
    Vec2 velocity;  // world units per second
    float age = 0;
    float lifetime = 1;
    float rotation = 0;
};

class ParticleSystem final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    bool isPlaying() const { return emitting_ || playPending_; }
    // Not emitting and no particle left: effects destroy themselves on this.
    bool isStopped() const { return !isPlaying() && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    std::string sprite = "effects/spark";
    bool playOnAwake = true;  // plays on its first frame after each activation
    bool loop = false;
    float duration = 0.5f;     // seconds of emission per cycle
    float emissionRate = 40;   // particles per second while emitting
    int burst = 0;             // particles emitted at once when a cycle starts
    float lifetime = 0.6f;     // seconds
    float speed = 2;           // world units per second
    float spreadDegrees = 360; // cone width around `direction`
    float direction = 90;      // degrees, 0 is +x
    Vec2 gravity;              // world units per second squared
    float startSize = 0.25f, endSize = 0.05f;  // world units
    Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
    int sortingOrder = 20;
    int maxParticles = 200;

private:
    void Emit(int count);
    void Advance(float dt);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool playPending_ = false;  // activated with playOnAwake; set-up done after creation still counts
    float cycleTime_ = 0;
    float emitCarry_ = 0;  // fraction of a particle owed to the next frame
    unsigned seed_ = 0x2545F491u;
};

}  // namespace holdout

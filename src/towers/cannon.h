#pragma once
// The older ballistic shell. No tower fires it: its start and target points come from its
// template. It flies 0.6 s, then is destroyed, and on destruction takes `damage` from every
// object tagged "nonfly" closer than `range`, without a kill test.

#include <string>

#include "towers/Projectile.h"

namespace holdout {

class cannon final : public Projectile {
public:
    void Start() override;
    void Update() override;

    float range = 1;        // world units
    float elapse_time = 0;  // game seconds since the first frame
    float vx = 0, vy = 0;   // world units per second at the start
    std::string explore;    // effect template, kept for the data; the shell shows none

    static constexpr float kFlightTime = 0.6f;  // seconds
    static constexpr float kGravity = 19.8f;    // world units per second squared

private:
    void Explode() const;
};

}  // namespace holdout

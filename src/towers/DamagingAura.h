#pragma once
// An aura that hits every enemy in range once a tick: the Voltage, Tesla and Toxic towers. The
// damage per tick is the base `damage` times the factor of the tower's current level and the
// profile's damage key for its type, read again at every tick. Once the level is over the tick
// still passes but hits nobody. Aura kills pay and count like any other but do not add to the
// level's kills.

#include <array>
#include <cstddef>

#include "towers/AuraTower.h"

namespace holdout {

class FieldReader;
class GameManagerBehavior;

class DamagingAura : public AuraTower {
public:
    void Start() override;

    // One hit on one enemy; true when it killed it.
    bool Shoot(GameObject& enemy);
    // The aura effect.
    ParticleSystem* ParticleEF() const { return particle(); }

    float damage = 0;        // base damage per tick, from the template
    float damageAttack = 0;  // damage per tick after the level and profile factors
    GameManagerBehavior* gameManager = nullptr;

protected:
    // `levelFactors`: the damage factor at level index 0, 1 and 2.
    DamagingAura(int typeNumber, std::array<float, 3> levelFactors)
        : AuraTower(typeNumber), levelFactors_(levelFactors) {}

    void Tick() override;
    // After the hit on the enemy at `index` of the range list.
    virtual void AfterShot(std::size_t /*index*/, bool /*killed*/) {}

private:
    std::array<float, 3> levelFactors_;
};

// The template fields every damaging aura reads: {"damage": 10}.
void ReadDamagingAura(DamagingAura& aura, FieldReader& fields);

}  // namespace holdout

#pragma once
// What a damage dealer does to an enemy it hits, and the bookkeeping when the hit kills it:
//   1 count a golem ("KillGolem") or a mystic ("KillMystic")   2 play a death sound
//   3 mark the splitting kind to split                         4 release the enemy
//   5 pay its money and score to the level                     6 count "CountAllEnemiesIsKilled"
//   7 count the level's kills
// Each dealer runs its own selection of the steps:
//   HitEnemy(enemy, damage, 0.8f, KillSteps::Bullet());

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace holdout {

class GameObject;

class KillSteps {
public:
    static constexpr KillSteps Of(std::initializer_list<int> steps) {
        KillSteps s;
        for (int step : steps) s.mask_ |= static_cast<std::uint8_t>(1u << step);
        return s;
    }
    static constexpr KillSteps Bullet() { return Of({1, 2, 3, 4, 5, 6, 7}); }     // straight and area bullets
    static constexpr KillSteps Shell() { return Of({1, 2, 3, 4, 5, 6, 7}); }      // Canon shell: pays like a bullet
    static constexpr KillSteps Beam() { return Of({2, 4, 5, 6, 7}); }             // electric beam
    static constexpr KillSteps Aura() { return Of({1, 2, 3, 4, 5, 6}); }          // aura towers
    static constexpr KillSteps Strike() { return Of({1, 2, 4, 5, 6, 7}); }        // the lightning strike

    constexpr bool Has(int step) const { return (mask_ >> step) & 1u; }

private:
    std::uint8_t mask_ = 0;
};

// True while the enemy is neither destroyed nor released to the pool (both take it out of play).
bool InPlay(const GameObject& enemy);

// Runs the chosen steps on an enemy whose health has reached zero. An enemy already on its way
// out (killed by another hit this frame, or gone at the goal) is not counted or paid again.
void RunKillSequence(GameObject& enemy, KillSteps steps);

// Lowers the enemy's health by `damage` (a negative hit does nothing), shows its health bar for
// `showHealthSeconds` when given, and runs the kill sequence when the health is then 0 or below.
// True when the hit killed the enemy.
bool HitEnemy(GameObject& enemy, float damage, std::optional<float> showHealthSeconds, KillSteps steps);

}  // namespace holdout

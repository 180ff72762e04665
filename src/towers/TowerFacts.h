#pragma once
// What a tower does at each of its levels, worked out from its template the way the tower itself
// works it out when it fights: damage per shot (or per tick of an aura), shots per second, range
// and its special effect. The profile's upgrade multipliers are taken as given, so the shop can
// show what the next star would change.

#include <optional>

namespace holdout {

class TemplateLibrary;

struct Multipliers {
    float damage = 1;    // the type's damage key
    float interval = 1;  // the type's interval key (smaller is faster)
};

struct TowerFacts {
    float damage = 0;          // per shot or per tick; 0 for a tower that does not hurt
    float shotsPerSecond = 0;  // shots or ticks
    float range = 0;           // world units
    float slow = 0;            // speed taken off enemies it hits, world units per second
    float area = 0;            // radius of the blast around the hit; 0 hits one enemy
    bool allInRange = false;   // every enemy in range at each tick
};

// The profile's multipliers of a tower type (1 and 1 for an unknown type).
Multipliers ProfileMultipliers(int typeNumber);

// Tower type `typeNumber` (1 to 10) at level index `level` (0 to 2); none when its template, a
// level record or a projectile is missing.
std::optional<TowerFacts> FactsOf(const TemplateLibrary& templates, int typeNumber, int level, Multipliers multipliers);
// The same from the running game's templates with the profile's multipliers.
std::optional<TowerFacts> FactsOf(int typeNumber, int level);

}  // namespace holdout

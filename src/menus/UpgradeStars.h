#pragma once
// What a tower type's upgrade stars cost and what each one writes. Star s costs s x 100 gems;
// odd stars set the damage multiplier, even stars the shot-interval multiplier, each to a fixed
// value that replaces the old one.

namespace holdout {

struct StarEffect {
    bool damage;  // true: the damage key; false: the interval key
    float value;
};

inline constexpr int kMaxStars = 5;

// Gems the star numbered `star` (1 to 5) costs.
constexpr int StarPrice(int star) { return star * 100; }

// The key and value the star numbered `star` (1 to 5) writes.
StarEffect EffectOfStar(int star);

}  // namespace holdout

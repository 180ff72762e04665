#pragma once
// The game's one random-number generator. The mapping from raw draws to ranges is our own (not
// the standard library's distributions), so a seed gives the same numbers on every platform.

#include <cstdint>
#include <random>
#include <vector>

#include "common/CSingleton.h"

namespace holdout {

class RandomCenter final : public CSingleton<RandomCenter> {
public:
    // Seeded with the millisecond part (0-999) of the current time until InitState says otherwise.
    RandomCenter();

    void InitState(std::uint32_t seed) { engine_.seed(seed); }
    // Uniform in [0, 1], both ends included.
    float GetRandom();
    // Uniform in [min, max], both ends included.
    float GetFloatRange(float min, float max);
    // Uniform in [min, max); `min` when the range is empty.
    int GetIntRange(int min, int max);
    // Up to `count` distinct integers of [min, max) in drawing order, or every integer of the
    // range in ascending order when it holds no more than `count`.
    std::vector<int> GetRandomList(int min, int max, int count);

private:
    std::mt19937 engine_;
};

}  // namespace holdout

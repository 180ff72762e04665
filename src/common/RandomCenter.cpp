/*
 * Turns raw 32-bit Mersenne Twister draws into floats, integers and lists of distinct integers.
 * Every result comes from the one engine, so the order and number of calls decide what later
 * callers get.
 */
#include "common/RandomCenter.h"

#include <chrono>
#include <numeric>
#include <unordered_set>

namespace holdout {
namespace {

constexpr int kMaxListDraws = 100000;  // a list of distinct numbers gives up after this many draws

std::uint32_t MillisecondOfNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

}  // namespace

RandomCenter::RandomCenter() : engine_(MillisecondOfNow()) {}

float RandomCenter::GetRandom() {
    return static_cast<float>(static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max()));
}

float RandomCenter::GetFloatRange(float min, float max) { return min + (max - min) * GetRandom(); }

int RandomCenter::GetIntRange(int min, int max) {
    // Also keeps the span below above zero, which the remainder needs.
    if (max <= min) return min;
    // Rejection keeps every value equally likely: draws past the last whole multiple of the span
    // would favour the low values.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t draws = std::uint64_t{std::mt19937::max()} + 1;
    // For a span of 10 the limit is 4294967290, so the six draws from there up are redrawn.
    std::uint64_t limit = draws - draws % span;
    std::uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

std::vector<int> RandomCenter::GetRandomList(int min, int max, int count) {
    std::vector<int> out;
    // Widened because max - min can overflow an int. A range this small is returned whole without
    // using a draw.
    if (static_cast<std::int64_t>(max) - min <= count) {
        if (max > min) {
            out.resize(static_cast<std::size_t>(max - min));
            std::iota(out.begin(), out.end(), min);
        }
        return out;
    }
    std::unordered_set<int> seen;
    // When nearly the whole range is wanted, repeats become frequent; the cap ends the loop, and
    // the list may then be shorter than `count`.
    for (int draw = 0; draw < kMaxListDraws && static_cast<int>(out.size()) < count; ++draw) {
        int value = GetIntRange(min, max);
        if (seen.insert(value).second) out.push_back(value);
    }
    return out;
}

}  // namespace holdout

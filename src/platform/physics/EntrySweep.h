#pragma once
// A collider against the run of static-grid entries of its cell, four entries at a time (plain
// vector types, so the same code runs on SSE and on NEON): a bit for each entry whose bounding
// circle it touches and whose layer it may pair with, and a bit where a box is involved, so that
// the exact shapes still need a look. A run has at most 64 entries; entry k has bit
// BitOfEntry(k), lane by lane, the order the sweep gathers them in.

#include <cstdint>
#include <cstring>

namespace holdout {

struct EntryColumns {
    // Each readable for kSweepPad entries past the last one.
    const float* xs;
    const float* ys;
    const float* radii;
    const std::uint32_t* layers;
    const std::uint32_t* circles;  // ~0 for a circle, 0 for a box
};

inline constexpr std::uint32_t kSweepPad = 3;

constexpr int BitOfEntry(std::uint32_t k) { return static_cast<int>((k & 3) * 16 + (k >> 2)); }
constexpr std::uint32_t EntryOfBit(int bit) { return static_cast<std::uint32_t>(((bit & 15) << 2) | (bit >> 4)); }

// The bits of entries 0 .. n-1.
constexpr std::uint64_t FirstEntriesBits(std::uint32_t n) {
    std::uint64_t bits = 0;
    for (std::uint32_t lane = 0; lane < 4 && lane < n; ++lane)
        bits |= ((std::uint64_t{1} << ((n - lane + 3) / 4)) - 1) << (16 * lane);
    return bits;
}

struct EntryBits {
    std::uint64_t hit = 0;
    std::uint64_t exact = 0;
};

struct SweepProbe {
    float x, y, radius;
    std::uint32_t collide;  // the layers it pairs with
    bool circle;
};

// Lane l of `v` holds the bits 16 l .. 16 l + 15.
template <class V>
inline std::uint64_t GatherLanes(V v) {
    std::uint64_t out = 0;
    for (int l = 0; l < 4; ++l) out |= std::uint64_t(static_cast<std::uint32_t>(v[l])) << (16 * l);
    return out;
}

// Entries `from` .. `to`-1 of the run whose entry 0 sits at `base` in the columns.
inline EntryBits SweepRun(const EntryColumns& c, std::uint32_t base, std::uint32_t from, std::uint32_t to,
                          const SweepProbe& q) {
    using F4 = float __attribute__((vector_size(16)));
    using I4 = std::int32_t __attribute__((vector_size(16)));
    auto load = [](const auto* p, auto v) {
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    const I4 lane = {0, 1, 2, 3};
    const I4 boxProbe = I4{} + (q.circle ? 0 : -1);
    const I4 collide = I4{} + static_cast<std::int32_t>(q.collide);
    const auto first = static_cast<std::int32_t>(from), last = static_cast<std::int32_t>(to);
    I4 hits = {}, exacts = {};
    for (std::uint32_t group = from / 4; group * 4 < to; ++group) {
        const std::uint32_t i = base + group * 4;
        F4 dx = load(c.xs + i, F4{}) - q.x, dy = load(c.ys + i, F4{}) - q.y;
        F4 rr = load(c.radii + i, F4{}) + q.radius;
        I4 k = lane + static_cast<std::int32_t>(group * 4);
        I4 hit = (dx * dx + dy * dy <= rr * rr) & ((load(c.layers + i, I4{}) & collide) != 0) & (k >= first) & (k < last);
        I4 exact = hit & (~load(c.circles + i, I4{}) | boxProbe);
        hits |= (hit & 1) << static_cast<std::int32_t>(group);
        exacts |= (exact & 1) << static_cast<std::int32_t>(group);
    }
    return {GatherLanes(hits), GatherLanes(exacts)};
}

// The quick form for a circle among circles, whose candidates are known: the bits of groups
// [groupBegin, groupEnd) of the run at `base` whose bounding circle it touches, before any other
// test. Lanes outside the run come out as they may; the caller masks them off.
inline std::uint64_t SweepCircles(const EntryColumns& c, std::uint32_t base, std::uint32_t groupBegin,
                                  std::uint32_t groupEnd, float x, float y, float radius) {
    using F4 = float __attribute__((vector_size(16)));
    using I4 = std::int32_t __attribute__((vector_size(16)));
    auto load = [](const float* p) {
        F4 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    I4 hits = {};
    for (std::uint32_t group = groupBegin; group < groupEnd; ++group) {
        const std::uint32_t i = base + group * 4;
        F4 dx = load(c.xs + i) - x, dy = load(c.ys + i) - y, rr = load(c.radii + i) + radius;
        hits |= ((dx * dx + dy * dy <= rr * rr) & 1) << static_cast<std::int32_t>(group);
    }
    return GatherLanes(hits);
}

}  // namespace holdout

#pragma once
// A collider against a run of static-grid entries, four entries at a time (plain vector types,
// so the same code runs on SSE and on NEON): a bit for each entry whose bounding circle it
// touches and whose layer it may pair with, and a bit where a box is involved, so that the exact
// shapes still need a look.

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

struct EntryBits {
    std::uint64_t hit = 0;
    std::uint64_t exact = 0;
};

struct SweepProbe {
    float x, y, radius;
    std::uint32_t collide;  // the layers it pairs with
    bool circle;
};

// Sets the bits of entries [begin, end) from `firstBit` on; firstBit + (end - begin) <= 64.
inline void SweepEntries(const EntryColumns& c, std::uint32_t begin, std::uint32_t end, const SweepProbe& q,
                         int firstBit, EntryBits& out) {
    using F4 = float __attribute__((vector_size(16)));
    using I4 = std::int32_t __attribute__((vector_size(16)));
    auto load = [](const auto* p, auto v) {
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    const I4 lane = {0, 1, 2, 3}, laneBit = {1, 2, 4, 8};
    const I4 boxProbe = I4{} + (q.circle ? 0 : -1);
    const I4 collide = I4{} + static_cast<std::int32_t>(q.collide);
    int bit = firstBit;
    for (std::uint32_t i = begin; i < end; i += 4, bit += 4) {
        F4 dx = load(c.xs + i, F4{}) - q.x, dy = load(c.ys + i, F4{}) - q.y;
        F4 rr = load(c.radii + i, F4{}) + q.radius;
        I4 valid = lane < static_cast<std::int32_t>(end - i);
        I4 hit = (dx * dx + dy * dy <= rr * rr) & ((load(c.layers + i, I4{}) & collide) != 0) & valid;
        I4 exact = hit & (~load(c.circles + i, I4{}) | boxProbe);
        I4 h = hit & laneBit, e = exact & laneBit;
        out.hit |= std::uint64_t(static_cast<std::uint32_t>(h[0] | h[1] | h[2] | h[3])) << bit;
        out.exact |= std::uint64_t(static_cast<std::uint32_t>(e[0] | e[1] | e[2] | e[3])) << bit;
    }
}

}  // namespace holdout

#pragma once
// A flat spatial hash over square cells, rebuilt as a whole rather than edited: entries are kept
// bucket by bucket in plain arrays so that a query scans them in one sweep. Cells that hash to the
// same bucket share it; callers test every entry they get. Items whose bounds cover too many
// cells go to one extra bucket that every query visits.

#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"

namespace holdout {

class SpatialHash {
public:
    struct Item {
        std::uint32_t slot;
        Aabb bounds;
        Vec2 center;
        float radius;            // bounding circle
        std::uint32_t layerBit;  // 1 << layer
        bool trigger;
        bool circle;
    };
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    static constexpr std::uint8_t kTriggerFlag = 1;
    static constexpr std::uint8_t kCircleFlag = 2;

    explicit SpatialHash(float cellSize);

    // Files each item under every cell its bounds, grown by `margin`, touch.
    void BuildCovering(const std::vector<Item>& items, float margin);
    // Files each item under the cell of its centre only.
    void BuildByCenter(const std::vector<Item>& items);

    std::uint32_t BucketAt(Vec2 point) const;
    std::uint32_t oversizedBucket() const { return bucketCount_; }
    Range Entries(std::uint32_t bucket) const { return {offsets_[bucket], offsets_[bucket + 1]}; }
    // Every bucket of the cells that `area` touches, then the oversized bucket; a bucket may repeat.
    template <class Fn>
    void ForEachBucket(const Aabb& area, Fn fn) const;

    float cellSize() const { return cellSize_; }
    // The largest half extent of any filed item: a centre-filed item overlapping an area lies
    // within the area grown by this much.
    float largestReach() const { return largestReach_; }
    std::size_t size() const { return slots_.size(); }

    // Entry columns, indexed by the values of a Range.
    std::vector<float> xs, ys, radii;
    std::vector<std::uint32_t> layerBits;
    std::vector<std::uint8_t> flags;  // kTriggerFlag, kCircleFlag
    const std::vector<std::uint32_t>& slots() const { return slots_; }

private:
    struct CellRange {
        int x0, y0, x1, y1;
        long long count() const { return static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    CellRange CellsOf(const Aabb& area) const;
    int Cell(float v) const;
    std::uint32_t Bucket(int cx, int cy) const;
    void Reset(std::size_t expectedEntries);
    void Place(const Item& item, std::uint32_t bucket);
    void CoveredBuckets(const Aabb& area, std::vector<std::uint32_t>& out) const;
    void FinishCounts();

    float cellSize_;
    float inverseCell_;
    std::uint32_t bucketCount_ = 0;  // a power of two; one more bucket holds the oversized items
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint32_t> cursor_;
    std::vector<std::uint32_t> slots_;
    float largestReach_ = 0;
};

template <class Fn>
void SpatialHash::ForEachBucket(const Aabb& area, Fn fn) const {
    CellRange r = CellsOf(area);
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) fn(Bucket(x, y));
    fn(oversizedBucket());
}

}  // namespace holdout

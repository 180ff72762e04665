#pragma once
// A flat spatial hash over square cells, rebuilt as a whole rather than edited: entries are kept
// bucket by bucket in plain arrays so that a query scans them in one sweep. Where the filed cells
// span a compact block, each cell of the block has a bucket of its own (and every cell outside it
// one shared empty bucket), so the bucket table stays small and no two cells share; otherwise
// cells hash to buckets and may share one. Callers test every entry they get. Items whose
// bounds cover too many cells go to one extra bucket that every query visits.
// A covering build also sorts each bucket that serves a single cell: first the circles that
// cover the whole cell (anything centred in it overlaps them), then the rest.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/EntrySweep.h"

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
    struct Cell {
        int x = 0, y = 0;
        bool operator==(const Cell&) const = default;
    };

    explicit SpatialHash(float cellSize);

    // Files each item under every cell its bounds, grown by `margin`, touch, where its bounding
    // circle reaches near enough to pair with a collider of that size centred in the cell.
    void BuildCovering(const std::vector<Item>& items, float margin);
    // Files each item under the cell of its centre only.
    void BuildByCenter(const std::vector<Item>& items);

    std::uint32_t BucketAt(Vec2 point) const;
    Cell CellAt(Vec2 point) const { return {CellIndex(point.x), CellIndex(point.y)}; }
    std::uint32_t BucketOf(Cell cell) const { return Bucket(cell.x, cell.y); }
    // How many of the bucket's first entries cover the whole of `cell`; none unless the bucket
    // was filled from that cell alone.
    std::uint32_t CoveringCount(std::uint32_t bucket, Cell cell) const {
        const BucketOwner& o = owners_[bucket];
        return o.state == OwnerState::Single && o.cell == cell ? o.covering : 0;
    }
    std::uint32_t oversizedBucket() const { return bucketCount_; }
    Range Entries(std::uint32_t bucket) const { return {offsets_[bucket], offsets_[bucket + 1]}; }
    // The entry behind a bit of a cell's run: the bucket's entries, then the oversized bucket's.
    std::uint32_t EntryOfBit(std::uint32_t bucket, int bit) const {
        Range own = Entries(bucket);
        std::uint32_t k = holdout::EntryOfBit(bit);
        return k < own.end - own.begin ? own.begin + k : offsets_[bucketCount_] + (k - (own.end - own.begin));
    }
    std::uint32_t SlotOfBit(std::uint32_t bucket, int bit) const { return slots_[EntryOfBit(bucket, bit)]; }
    // Every bucket of the cells that `area` touches, then the oversized bucket; a bucket may repeat.
    template <class Fn>
    void ForEachBucket(const Aabb& area, Fn fn) const;

    float cellSize() const { return cellSize_; }
    float inverseCell() const { return inverseCell_; }
    // The largest half extent of any filed item: a centre-filed item overlapping an area lies
    // within the area grown by this much.
    float largestReach() const { return largestReach_; }
    std::size_t size() const { return slots_.size(); }
    bool anyBox() const { return anyBox_; }  // some filed item is not a circle

    // Entry columns, indexed by the values of a Range; each has kSweepPad spare entries at its end.
    std::vector<float> xs, ys, radii;
    std::vector<std::uint32_t> layerBits;
    std::vector<std::uint32_t> triggerLayerBits;  // the layer bit of a trigger, none of a solid collider
    std::vector<std::uint32_t> circles;           // ~0 for a circle, 0 for a box
    // The layer column a collider tests: a solid one pairs with triggers only.
    const std::uint32_t* LayersSeenBy(bool trigger) const { return trigger ? layerBits.data() : triggerLayerBits.data(); }
    EntryColumns ColumnsSeenBy(bool trigger) const {
        return {xs.data(), ys.data(), radii.data(), LayersSeenBy(trigger), circles.data()};
    }
    const std::vector<std::uint32_t>& slots() const { return slots_; }

private:
    struct CellRange {
        int x0, y0, x1, y1;
        long long count() const { return (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(y1) - y0 + 1); }
        void Include(const CellRange& o);
    };
    enum class OwnerState : std::uint8_t { Empty, Single, Shared };
    struct BucketOwner {
        Cell cell;
        std::uint32_t covering = 0;
        OwnerState state = OwnerState::Empty;
    };
    struct Filing {
        std::uint32_t bucket;
        bool covers;  // the item covers the whole cell
    };
    CellRange CellsOf(const Aabb& area) const;
    int CellIndex(float v) const;
    std::uint32_t Bucket(int cx, int cy) const;
    // The cells a query of `r` needs to visit: all of them, or in a block grid those in the block.
    bool ClipToBlock(CellRange& r) const;
    void Reset(std::size_t expectedEntries, const CellRange& filed, bool anyFiled);
    void Place(const Item& item, std::uint32_t at);
    void Filings(const Item& item, float margin, std::vector<Filing>& out);
    bool Covers(const Item& item, int cx, int cy) const;
    bool Reaches(const Item& item, float margin, int cx, int cy) const;
    void NoteOwner(std::uint32_t bucket, Cell cell);
    void FinishCounts();

    float cellSize_;
    float inverseCell_;
    std::uint32_t bucketCount_ = 0;  // one more bucket holds the oversized items
    // A block grid: the block of cells that have buckets (the last bucket, empty, serves all
    // others). Otherwise bucketCount_ is a power of two and cells hash.
    bool block_ = false;
    CellRange blockCells_{};
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint32_t> cursor_;
    std::vector<std::uint32_t> slots_;
    std::vector<BucketOwner> owners_;
    float largestReach_ = 0;
    bool anyBox_ = false;
};

// Cell lookups run for every moving collider every step: kept here so that they inline.
inline int SpatialHash::CellIndex(float v) const {
    constexpr float kCellLimit = 1 << 30;
    float c = std::floor(v * inverseCell_);
    if (!(c > -kCellLimit)) return static_cast<int>(-kCellLimit);  // also catches NaN
    return static_cast<int>(std::min(c, kCellLimit));
}

inline std::uint32_t SpatialHash::Bucket(int cx, int cy) const {
    if (block_) {
        const CellRange& b = blockCells_;
        if (cx < b.x0 || cx > b.x1 || cy < b.y0 || cy > b.y1) return bucketCount_ - 1;
        return static_cast<std::uint32_t>((cy - b.y0) * (b.x1 - b.x0 + 1) + (cx - b.x0));
    }
    std::uint32_t h = static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cy) * 19349663u;
    return h & (bucketCount_ - 1);
}

template <class Fn>
void SpatialHash::ForEachBucket(const Aabb& area, Fn fn) const {
    CellRange r = CellsOf(area);
    if (ClipToBlock(r))
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) fn(Bucket(x, y));
    fn(oversizedBucket());
}

}  // namespace holdout

#include "platform/physics/SpatialHash.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace holdout {
namespace {

// An item touching more cells than this is tested by every query instead.
constexpr long long kMaxCellsPerItem = 256;
constexpr float kCellLimit = 1 << 30;

std::uint32_t NextPowerOfTwo(std::size_t n) {
    std::uint32_t p = 16;
    while (p < n && p < (1u << 24)) p <<= 1;
    return p;
}

}  // namespace

SpatialHash::SpatialHash(float cellSize) : cellSize_(cellSize), inverseCell_(1.0f / cellSize) {
    assert(cellSize > 0);
    Reset(0);
    FinishCounts();
}

int SpatialHash::Cell(float v) const {
    float c = std::floor(v * inverseCell_);
    if (!(c > -kCellLimit)) return static_cast<int>(-kCellLimit);  // also catches NaN
    return static_cast<int>(std::min(c, kCellLimit));
}

SpatialHash::CellRange SpatialHash::CellsOf(const Aabb& area) const {
    return {Cell(area.min.x), Cell(area.min.y), Cell(area.max.x), Cell(area.max.y)};
}

std::uint32_t SpatialHash::Bucket(int cx, int cy) const {
    std::uint32_t h = static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cy) * 19349663u;
    return h & (bucketCount_ - 1);
}

std::uint32_t SpatialHash::BucketAt(Vec2 point) const { return Bucket(Cell(point.x), Cell(point.y)); }

void SpatialHash::Reset(std::size_t expectedEntries) {
    bucketCount_ = NextPowerOfTwo(expectedEntries);
    offsets_.assign(bucketCount_ + 2, 0);
    largestReach_ = 0;
}

// Turns per-bucket counts (held one place ahead in offsets_) into start offsets and sizes the columns.
void SpatialHash::FinishCounts() {
    for (std::size_t i = 1; i < offsets_.size(); ++i) offsets_[i] += offsets_[i - 1];
    std::size_t n = offsets_.back();
    for (auto* column : {&xs, &ys, &radii}) column->resize(n);
    layerBits.resize(n);
    flags.resize(n);
    slots_.resize(n);
    cursor_.assign(offsets_.begin(), offsets_.end() - 1);
}

void SpatialHash::Place(const Item& item, std::uint32_t bucket) {
    std::uint32_t at = cursor_[bucket]++;
    xs[at] = item.center.x;
    ys[at] = item.center.y;
    radii[at] = item.radius;
    layerBits[at] = item.layerBit;
    flags[at] = static_cast<std::uint8_t>((item.trigger ? kTriggerFlag : 0) | (item.circle ? kCircleFlag : 0));
    slots_[at] = item.slot;
}

// The distinct buckets an item is filed under.
void SpatialHash::CoveredBuckets(const Aabb& area, std::vector<std::uint32_t>& out) const {
    out.clear();
    CellRange r = CellsOf(area);
    if (r.count() > kMaxCellsPerItem) {
        out.push_back(oversizedBucket());
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) out.push_back(Bucket(x, y));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void SpatialHash::BuildCovering(const std::vector<Item>& items, float margin) {
    long long cells = 0;
    for (const Item& item : items) cells += std::min(CellsOf(item.bounds.Expanded(margin)).count(), kMaxCellsPerItem);
    Reset(static_cast<std::size_t>(cells) * 2);
    std::vector<std::uint32_t> buckets;
    for (const Item& item : items) {
        CoveredBuckets(item.bounds.Expanded(margin), buckets);
        for (std::uint32_t b : buckets) ++offsets_[b + 1];
    }
    FinishCounts();
    for (const Item& item : items) {
        CoveredBuckets(item.bounds.Expanded(margin), buckets);
        for (std::uint32_t b : buckets) Place(item, b);
        largestReach_ = std::max(largestReach_, item.bounds.MaxHalfExtent());
    }
}

void SpatialHash::BuildByCenter(const std::vector<Item>& items) {
    Reset(items.size() * 2);
    for (const Item& item : items) ++offsets_[BucketAt(item.center) + 1];
    FinishCounts();
    for (const Item& item : items) {
        Place(item, BucketAt(item.center));
        largestReach_ = std::max(largestReach_, item.bounds.MaxHalfExtent());
    }
}

}  // namespace holdout

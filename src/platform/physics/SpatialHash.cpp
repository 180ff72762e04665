#include "platform/physics/SpatialHash.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace holdout {
namespace {

// An item touching more cells than this is tested by every query instead.
constexpr long long kMaxCellsPerItem = 256;
// Filed cells spanning a block of at most this many cells (or of as many as the expected
// entries, if more) get a bucket per cell.
constexpr long long kMinBlockCells = 4096;

std::uint32_t NextPowerOfTwo(std::size_t n) {
    std::uint32_t p = 16;
    while (p < n && p < (1u << 24)) p <<= 1;
    return p;
}

}  // namespace

SpatialHash::SpatialHash(float cellSize) : cellSize_(cellSize), inverseCell_(1.0f / cellSize) {
    assert(cellSize > 0);
    Reset(0, {}, false);
    FinishCounts();
}

SpatialHash::CellRange SpatialHash::CellsOf(const Aabb& area) const {
    return {CellIndex(area.min.x), CellIndex(area.min.y), CellIndex(area.max.x), CellIndex(area.max.y)};
}

void SpatialHash::CellRange::Include(const CellRange& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

bool SpatialHash::ClipToBlock(CellRange& r) const {
    if (!block_) return true;
    r.x0 = std::max(r.x0, blockCells_.x0);
    r.y0 = std::max(r.y0, blockCells_.y0);
    r.x1 = std::min(r.x1, blockCells_.x1);
    r.y1 = std::min(r.y1, blockCells_.y1);
    return r.x0 <= r.x1 && r.y0 <= r.y1;
}


std::uint32_t SpatialHash::BucketAt(Vec2 point) const { return BucketOf(CellAt(point)); }

void SpatialHash::Reset(std::size_t expectedEntries, const CellRange& filed, bool anyFiled) {
    block_ = anyFiled && filed.count() <= std::max(kMinBlockCells, static_cast<long long>(expectedEntries));
    blockCells_ = filed;
    bucketCount_ = block_ ? static_cast<std::uint32_t>(filed.count() + 1) : NextPowerOfTwo(expectedEntries);
    offsets_.assign(bucketCount_ + 2, 0);
    owners_.assign(bucketCount_ + 1, {});
    largestReach_ = 0;
    anyBox_ = false;
}

// Turns per-bucket counts (held one place ahead in offsets_) into start offsets and sizes the columns.
void SpatialHash::FinishCounts() {
    for (std::size_t i = 1; i < offsets_.size(); ++i) offsets_[i] += offsets_[i - 1];
    std::size_t n = offsets_.back();
    for (auto* column : {&xs, &ys, &radii}) column->assign(n + kSweepPad, 0.0f);
    for (auto* column : {&layerBits, &triggerLayerBits, &circles}) column->assign(n + kSweepPad, 0);
    slots_.resize(n);
    cursor_.assign(offsets_.begin(), offsets_.end() - 1);
}

void SpatialHash::Place(const Item& item, std::uint32_t at) {
    xs[at] = item.center.x;
    ys[at] = item.center.y;
    radii[at] = item.radius;
    layerBits[at] = item.layerBit;
    triggerLayerBits[at] = item.trigger ? item.layerBit : 0;
    circles[at] = item.circle ? ~0u : 0;
    anyBox_ = anyBox_ || !item.circle;
    slots_[at] = item.slot;
}

// Whether every point that files under cell (cx, cy) lies inside the item's circle. The circle is
// shrunk by a hair more than rounding can move a point or a cell edge, so the answer is never
// wrong on the cell's border.
bool SpatialHash::Covers(const Item& item, int cx, int cy) const {
    if (!item.circle) return false;
    float x0 = static_cast<float>(cx) * cellSize_, y0 = static_cast<float>(cy) * cellSize_;
    float fx = std::max(std::fabs(x0 - item.center.x), std::fabs(x0 + cellSize_ - item.center.x));
    float fy = std::max(std::fabs(y0 - item.center.y), std::fabs(y0 + cellSize_ - item.center.y));
    float hair = 1e-4f * (item.radius + cellSize_ + std::fabs(x0) + std::fabs(y0));
    float r = item.radius - hair;
    return r > 0 && fx * fx + fy * fy <= r * r;
}

// Whether an item can pair with anything centred in cell (cx, cy) that is no larger than `margin`
// each way: its bounding circle grown by the margin's diagonal (and a hair) reaches the cell.
bool SpatialHash::Reaches(const Item& item, float margin, int cx, int cy) const {
    float x0 = static_cast<float>(cx) * cellSize_, y0 = static_cast<float>(cy) * cellSize_;
    float dx = std::max({x0 - item.center.x, item.center.x - (x0 + cellSize_), 0.0f});
    float dy = std::max({y0 - item.center.y, item.center.y - (y0 + cellSize_), 0.0f});
    float hair = 1e-4f * (item.radius + cellSize_ + std::fabs(x0) + std::fabs(y0));
    float reach = item.radius + margin * std::numbers::sqrt2_v<float> + hair;
    return dx * dx + dy * dy <= reach * reach;
}

void SpatialHash::NoteOwner(std::uint32_t bucket, Cell cell) {
    BucketOwner& o = owners_[bucket];
    if (o.state == OwnerState::Empty) {
        o.state = OwnerState::Single;
        o.cell = cell;
    } else if (!(o.cell == cell)) {
        o.state = OwnerState::Shared;
    }
}

// The distinct buckets an item is filed under, noting which cells use each bucket.
void SpatialHash::Filings(const Item& item, float margin, std::vector<Filing>& out) {
    out.clear();
    CellRange r = CellsOf(item.bounds.Expanded(margin));
    if (r.count() > kMaxCellsPerItem) {
        out.push_back({oversizedBucket(), false});
        owners_[oversizedBucket()].state = OwnerState::Shared;
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            if (!Reaches(item, margin, x, y)) continue;
            std::uint32_t b = Bucket(x, y);
            NoteOwner(b, {x, y});
            out.push_back({b, Covers(item, x, y)});
        }
    // Cells sharing a bucket make it shared, so a merged filing never counts as covering.
    std::sort(out.begin(), out.end(), [](const Filing& a, const Filing& b) { return a.bucket < b.bucket; });
    std::size_t kept = 0;
    for (const Filing& f : out) {
        if (kept > 0 && out[kept - 1].bucket == f.bucket) {
            out[kept - 1].covers = false;
        } else {
            out[kept++] = f;
        }
    }
    out.resize(kept);
}

void SpatialHash::BuildCovering(const std::vector<Item>& items, float margin) {
    long long cells = 0;
    CellRange filed{};
    bool anyFiled = false;
    for (const Item& item : items) {
        CellRange r = CellsOf(item.bounds.Expanded(margin));
        cells += std::min(r.count(), kMaxCellsPerItem);
        if (r.count() > kMaxCellsPerItem) continue;  // oversized
        if (anyFiled) filed.Include(r);
        else filed = r;
        anyFiled = true;
    }
    Reset(static_cast<std::size_t>(cells) * 2, filed, anyFiled);
    std::vector<Filing> filings;
    for (const Item& item : items) {
        Filings(item, margin, filings);
        for (const Filing& f : filings) {
            ++offsets_[f.bucket + 1];
            owners_[f.bucket].covering += f.covers ? 1 : 0;
        }
    }
    FinishCounts();
    // Covering entries first, the rest after them.
    std::vector<std::uint32_t> rest(cursor_.size());
    for (std::size_t b = 0; b < rest.size(); ++b) rest[b] = cursor_[b] + owners_[b].covering;
    for (const Item& item : items) {
        Filings(item, margin, filings);
        for (const Filing& f : filings) Place(item, f.covers ? cursor_[f.bucket]++ : rest[f.bucket]++);
        largestReach_ = std::max(largestReach_, item.bounds.MaxHalfExtent());
    }
}

void SpatialHash::BuildByCenter(const std::vector<Item>& items) {
    CellRange filed{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        Cell c = CellAt(items[i].center);
        CellRange r{c.x, c.y, c.x, c.y};
        if (i > 0) filed.Include(r);
        else filed = r;
    }
    Reset(items.size() * 2, filed, !items.empty());
    for (const Item& item : items) ++offsets_[BucketAt(item.center) + 1];
    FinishCounts();
    for (const Item& item : items) {
        Place(item, cursor_[BucketAt(item.center)]++);
        largestReach_ = std::max(largestReach_, item.bounds.MaxHalfExtent());
    }
}

}  // namespace holdout

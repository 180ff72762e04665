#include "platform/physics/PairFinder.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/core/VectorSlack.h"

namespace holdout {
namespace {

constexpr std::size_t kMaskBits = 64;

SpatialHash::Item ItemOf(std::uint32_t slot, const Proxy& p) {
    return {slot, p.bounds, p.shape.center, p.shape.radius, p.layerBit, p.trigger, p.shape.kind == Shape2D::Kind::Circle};
}

std::size_t Size(SpatialHash::Range r) { return r.end - r.begin; }

}  // namespace

PairFinder::PairFinder(ProxyTable& proxies, ContactTable& contacts, HeldPairs& held, TriggerEvents& events,
                       const LayerMatrix& layers, const Physics2DSettings& settings)
    : proxies_(proxies), contacts_(contacts), held_(held), events_(events), layers_(layers), settings_(settings) {
    layerGrids_.reserve(LayerMatrix::kLayers);
    for (int i = 0; i < LayerMatrix::kLayers; ++i) layerGrids_.emplace_back(settings.cellSize);
}

// Two fresh marks per use: `m` for "was a pair", `m + 1` for "seen this step".
std::uint32_t PairFinder::NextMark() {
    if (mark_ >= ~0u - 2) {
        for (std::uint32_t s = 0; s < proxies_.capacity(); ++s) proxies_[s].stamp = 0;
        mark_ = 0;
    }
    mark_ += 2;
    return mark_;
}

bool PairFinder::Hits(const Proxy& q, std::uint32_t collideMask, const SpatialHash& grid, std::uint32_t i) const {
    if (!(grid.LayersSeenBy(q.trigger)[i] & collideMask)) return false;
    float dx = grid.xs[i] - q.shape.center.x, dy = grid.ys[i] - q.shape.center.y;
    float r = grid.radii[i] + q.shape.radius;
    if (dx * dx + dy * dy > r * r) return false;
    if (grid.circles[i] && q.shape.kind == Shape2D::Kind::Circle) return true;
    return Overlaps(q.shape, proxies_[grid.slots()[i]].shape);
}

void PairFinder::FindStaticPairs(const SpatialHash& grid, std::uint64_t gridVersion,
                                 const std::vector<std::uint32_t>& moving) {
    if (grid.size() == 0) return;  // no static collider, so no pair with one
    const float inverseCell = grid.inverseCell();
    for (std::uint32_t slot : moving) {
        Proxy& q = proxies_[slot];
        if (q.quickRun && InQuickCell(q, inverseCell)) {
            std::uint64_t mask = QuickSweep(q, grid);
            if (mask != q.cacheMask) ApplyMaskChanges(slot, grid, q.cacheBucket, mask);
        } else if (q.bounds.MaxHalfExtent() <= settings_.staticMargin) {
            CheckOneCell(slot, grid, gridVersion);
        } else {
            held_.Release(slot);
            CheckByMarks(slot, grid, q.bounds.Expanded(-settings_.staticMargin));
        }
    }
    // Each moving collider above was looked at once, and only its own pairs ended.
    events_.FlushEnds();
}

// The bits of the covering entries at the head of the bucket: each is a pair if the layers and
// trigger flags allow it, wherever in the cell the collider is.
std::uint64_t PairFinder::CoveringBits(const Proxy& q, const SpatialHash& grid, std::uint32_t bucket,
                                       std::uint32_t covering) const {
    const std::uint32_t collide = layers_.Mask(q.layer);
    const std::uint32_t* seen = grid.LayersSeenBy(q.trigger) + grid.Entries(bucket).begin;
    std::uint64_t bits = 0;
    for (std::uint32_t k = 0; k < covering; ++k) bits |= std::uint64_t{(seen[k] & collide) != 0} << BitOfEntry(k);
    return bits;
}

// One bit per entry of the bucket and then of the oversized bucket; the first `covering` bits are
// given. Only entries where a box is involved get the exact test after the sweep.
std::uint64_t PairFinder::SweepMask(const Proxy& q, const SpatialHash& grid, std::uint32_t bucket,
                                    std::uint32_t covering, std::uint64_t coveringBits) const {
    const SweepProbe probe{q.shape.center.x, q.shape.center.y, q.shape.radius, layers_.Mask(q.layer),
                           q.shape.kind == Shape2D::Kind::Circle};
    const EntryColumns columns = grid.ColumnsSeenBy(q.trigger);
    const SpatialHash::Range own = grid.Entries(bucket), oversized = grid.Entries(grid.oversizedBucket());
    EntryBits bits = SweepRun(columns, own.begin, covering, own.end - own.begin, probe);
    bits.hit |= coveringBits & FirstEntriesBits(covering);
    for (std::uint32_t j = 0; j < Size(oversized); ++j) {  // seldom any: scattered bits, one at a time
        EntryBits one = SweepRun(columns, oversized.begin + j, 0, 1, probe);
        int b = BitOfEntry(static_cast<std::uint32_t>(Size(own)) + j);
        bits.hit |= one.hit << b;
        bits.exact |= one.exact << b;
    }
    while (bits.exact) {
        int b = std::countr_zero(bits.exact);
        bits.exact &= bits.exact - 1;
        if (!Overlaps(q.shape, proxies_[grid.SlotOfBit(bucket, b)].shape))
            bits.hit &= ~(std::uint64_t{1} << b);
    }
    return bits.hit;
}

// While the collider stays in its cell of the same grid, its held pairs are exactly the set bits,
// so a step is one sweep of the entries that do not cover the whole cell, and nothing per lasting
// pair. A crowded cell falls back to records.
void PairFinder::CheckOneCell(std::uint32_t slot, const SpatialHash& grid, std::uint64_t gridVersion) {
    Proxy& q = proxies_[slot];
    SpatialHash::Cell cell = grid.CellAt(q.shape.center);
    if (HeldPairs::Holding(q) && q.cacheCell == cell) {  // the same cell is the same bucket
        assert(q.cacheVersion == gridVersion);
        // A quick sweeper still in its cell never gets here: FindStaticPairs has swept it already.
        std::uint64_t mask = SweepMask(q, grid, q.cacheBucket, q.runCovering, q.cacheMask);
        if (mask != q.cacheMask) ApplyMaskChanges(slot, grid, q.cacheBucket, mask);
        return;
    }
    std::uint32_t bucket = grid.BucketOf(cell);
    std::size_t entries = Size(grid.Entries(bucket)) + Size(grid.Entries(grid.oversizedBucket()));
    if (entries > kMaskBits) {
        held_.Release(slot);
        CheckByMarks(slot, grid, {q.shape.center, q.shape.center});
        return;
    }
    Refile(slot, grid, {bucket, cell, grid.CoveringCount(bucket, cell), gridVersion});
}

// Still in the cell of its quick sweep: the same test as rounding down to the cell, for the cells
// a quick sweep is planned in (well inside the range where floats count cells exactly).
bool PairFinder::InQuickCell(const Proxy& q, float inverseCell) {
    float x = q.shape.center.x * inverseCell, y = q.shape.center.y * inverseCell;
    return x >= q.quickCell.x && x < q.quickCell.x + 1 && y >= q.quickCell.y && y < q.quickCell.y + 1;
}

std::uint64_t PairFinder::QuickSweep(const Proxy& q, const SpatialHash& grid) const {
    std::uint64_t touched = SweepCircles(grid.ColumnsSeenBy(q.trigger), q.runBase, q.runGroupBegin, q.runGroupEnd,
                                         q.shape.center.x, q.shape.center.y, q.shape.radius);
    return (touched & q.runCandidates) | q.coveringPairs;
}

// What the quick sweep of the collider's new cell needs, given its pairs with the covering entries.
void PairFinder::PlanQuickSweep(Proxy& q, const SpatialHash& grid, std::uint32_t covering,
                                std::uint64_t coveringBits) const {
    const SpatialHash::Range own = grid.Entries(q.cacheBucket);
    q.runCovering = covering;
    constexpr int kExactCells = 1 << 22;
    q.quickRun = q.shape.kind == Shape2D::Kind::Circle && !grid.anyBox() &&
                 Size(grid.Entries(grid.oversizedBucket())) == 0 && std::abs(q.cacheCell.x) < kExactCells &&
                 std::abs(q.cacheCell.y) < kExactCells;
    if (!q.quickRun) return;
    const auto size = static_cast<std::uint32_t>(Size(own));
    const std::uint32_t collide = layers_.Mask(q.layer);
    const std::uint32_t* seen = grid.LayersSeenBy(q.trigger);
    q.runCandidates = 0;
    for (std::uint32_t k = covering; k < size; ++k)
        if (seen[own.begin + k] & collide) q.runCandidates |= std::uint64_t{1} << BitOfEntry(k);
    q.coveringPairs = coveringBits & FirstEntriesBits(covering);
    q.runBase = own.begin;
    q.runGroupBegin = static_cast<std::uint8_t>(covering / 4);
    q.runGroupEnd = static_cast<std::uint8_t>((size + 3) / 4);
    q.quickCell = {static_cast<float>(q.cacheCell.x), static_cast<float>(q.cacheCell.y)};
}

void PairFinder::ApplyMaskChanges(std::uint32_t slot, const SpatialHash& grid, std::uint32_t bucket, std::uint64_t mask) {
    Proxy& q = proxies_[slot];
    for (std::uint64_t ended = q.cacheMask & ~mask; ended; ended &= ended - 1) {
        int b = std::countr_zero(ended);
        events_.EndHeld(slot, grid.SlotOfBit(bucket, b), HeldPairs::ToldOf(q, std::uint64_t{1} << b));
    }
    std::uint64_t begun = mask & ~q.cacheMask;
    q.cacheMask = mask;
    q.heldToldLow &= mask;
    q.heldToldHigh &= mask;
    for (; begun; begun &= begun - 1) {
        int b = std::countr_zero(begun);
        events_.BeginHeld(slot, grid.SlotOfBit(bucket, b), b);
    }
}

// Moves the collider's pairs with static colliders (held bits of its old cell, or records) to
// bits of its new cell: a pair in both keeps what its sides were told, the others begin or end.
void PairFinder::Refile(std::uint32_t slot, const SpatialHash& grid, const Filing& to) {
    Proxy& q = proxies_[slot];
    const std::uint32_t was = NextMark(), seen = was + 1;
    formerPartners_.clear();
    auto note = [&](std::uint32_t other, std::uint8_t told) {
        proxies_[other].stamp = was;
        proxies_[other].scratchTold = told;
        formerPartners_.push_back(other);
    };
    if (HeldPairs::Holding(q)) {
        for (std::uint64_t m = q.cacheMask; m; m &= m - 1) {
            int b = std::countr_zero(m);
            note(grid.SlotOfBit(q.cacheBucket, b), HeldPairs::ToldOf(q, std::uint64_t{1} << b));
        }
    } else {
        formerRecords_.clear();
        for (const ContactTable::Link& link : contacts_.Of(slot)) {
            if (!proxies_[link.other].isStatic) continue;
            note(link.other, contacts_[link.record].told);
            formerRecords_.push_back(link.record);
        }
        for (std::uint32_t record : formerRecords_) contacts_.Remove(record);  // held from here on
    }
    q.cacheBucket = to.bucket;
    q.cacheCell = to.cell;
    q.cacheVersion = to.version;
    const std::uint64_t coveringBits = CoveringBits(q, grid, to.bucket, to.covering);
    PlanQuickSweep(q, grid, to.covering, coveringBits);
    const std::uint64_t mask = q.quickRun ? QuickSweep(q, grid) : SweepMask(q, grid, to.bucket, to.covering, coveringBits);
    q.cacheMask = mask;
    q.heldToldLow = q.heldToldHigh = 0;
    held_.NoteHolding();
    for (std::uint64_t m = mask; m; m &= m - 1) {
        int b = std::countr_zero(m);
        std::uint32_t other = grid.SlotOfBit(to.bucket, b);
        Proxy& o = proxies_[other];
        if (o.stamp == was) {
            std::uint64_t bit = std::uint64_t{1} << b;
            if (o.scratchTold & ContactTable::kLowTold) q.heldToldLow |= bit;
            if (o.scratchTold & ContactTable::kHighTold) q.heldToldHigh |= bit;
        } else {
            events_.BeginHeld(slot, other, b);
        }
        o.stamp = seen;
    }
    for (std::uint32_t other : formerPartners_)
        if (proxies_[other].stamp == was) events_.EndHeld(slot, other, proxies_[other].scratchTold);
}

// The general comparison: mark the static partners, look at every entry of the area's buckets,
// and what stays marked has ended.
void PairFinder::CheckByMarks(std::uint32_t slot, const SpatialHash& grid, const Aabb& area) {
    std::uint32_t was = NextMark(), seen = was + 1;
    for (const ContactTable::Link& link : contacts_.Of(slot)) {
        Proxy& other = proxies_[link.other];
        if (other.isStatic) other.stamp = was;
    }
    const Proxy& q = proxies_[slot];
    std::uint32_t collide = layers_.Mask(q.layer);
    grid.ForEachBucket(area, [&](std::uint32_t bucket) {
        SpatialHash::Range r = grid.Entries(bucket);
        for (std::uint32_t i = r.begin; i < r.end; ++i) {
            if (!Hits(proxies_[slot], collide, grid, i)) continue;
            std::uint32_t otherSlot = grid.slots()[i];
            Proxy& other = proxies_[otherSlot];
            if (other.stamp == seen) continue;
            bool had = other.stamp == was;
            other.stamp = seen;
            if (!had) events_.Begin(slot, otherSlot);
        }
    });
    const auto& list = contacts_.Of(slot);
    for (std::size_t k = list.size(); k-- > 0;) {
        const Proxy& other = proxies_[list[k].other];
        if (other.isStatic && other.stamp == was) events_.EndLater(list[k].record);
    }
}

void PairFinder::NoteNowMoving(std::uint32_t slot) {
    for (const ContactTable::Link& link : contacts_.Of(slot))
        if (!proxies_[link.other].isStatic) previous_.push_back(Key(slot, link.other));
}

PairFinder::PairKey PairFinder::Key(std::uint32_t slotA, std::uint32_t slotB) const {
    const Proxy& a = proxies_[slotA];
    const Proxy& b = proxies_[slotB];
    return a.id < b.id ? PairKey{a.id, b.id, slotA, slotB} : PairKey{b.id, a.id, slotB, slotA};
}

const SpatialHash& PairFinder::LayerGrid(int layer) {
    SpatialHash& grid = layerGrids_[static_cast<std::size_t>(layer)];
    std::uint32_t bit = 1u << layer;
    if (builtLayers_ & bit) return grid;
    items_.clear();
    for (std::uint32_t slot : byLayer_[static_cast<std::size_t>(layer)]) items_.push_back(ItemOf(slot, proxies_[slot]));
    grid.BuildByCenter(items_);
    builtLayers_ |= bit;
    return grid;
}

void PairFinder::QueryMoving(std::uint32_t slot, const SpatialHash& grid, bool sameLayer) {
    const Proxy& q = proxies_[slot];
    grid.ForEachBucket(q.bounds.Expanded(grid.largestReach()), [&](std::uint32_t bucket) {
        SpatialHash::Range r = grid.Entries(bucket);
        for (std::uint32_t i = r.begin; i < r.end; ++i) {
            std::uint32_t otherSlot = grid.slots()[i];
            const Proxy& other = proxies_[otherSlot];
            if (otherSlot == slot || (sameLayer && other.id < q.id)) continue;
            if (!q.trigger && !other.trigger) continue;
            if (Overlaps(q.shape, other.shape)) found_.push_back(Key(slot, otherSlot));
        }
    });
}

void PairFinder::CollectLayerPairs(int a, int b) {
    const auto& listA = byLayer_[static_cast<std::size_t>(a)];
    const auto& listB = byLayer_[static_cast<std::size_t>(b)];
    if (a == b) {
        const SpatialHash& grid = LayerGrid(a);
        for (std::uint32_t slot : listA) QueryMoving(slot, grid, true);
        return;
    }
    bool aAsks = listA.size() <= listB.size();
    const SpatialHash& grid = LayerGrid(aAsks ? b : a);
    for (std::uint32_t slot : aAsks ? listA : listB) QueryMoving(slot, grid, false);
}

void PairFinder::BeginStep() {
    for (auto& list : byLayer_) list.clear();
}

void PairFinder::FindMovingPairs() {
    builtLayers_ = 0;
    found_.clear();
    for (int a = 0; a < LayerMatrix::kLayers; ++a) {
        if (byLayer_[static_cast<std::size_t>(a)].empty()) continue;
        for (int b = a; b < LayerMatrix::kLayers; ++b)
            if (!byLayer_[static_cast<std::size_t>(b)].empty() && !layers_.Ignores(a, b)) CollectLayerPairs(a, b);
    }
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    CompareWithLastStep();
    previous_.swap(found_);
    found_.clear();
    ReleaseSlack(found_, previous_.size());
    ReleaseSlack(previous_, previous_.size());
    ReleaseSlack(items_, items_.size());
}

// Found now: a pair unless it already is one. Found last step only: ended, unless a side has
// gone (its leaving ended the pair) or now counts as static (the static search owns the pair).
void PairFinder::CompareWithLastStep() {
    std::sort(previous_.begin(), previous_.end());
    previous_.erase(std::unique(previous_.begin(), previous_.end()), previous_.end());
    for (const PairKey& k : found_)
        if (contacts_.Find(k.lowSlot, k.highSlot) == ContactTable::kNone) events_.Begin(k.lowSlot, k.highSlot);
    std::vector<PairKey> ended;
    std::set_difference(previous_.begin(), previous_.end(), found_.begin(), found_.end(), std::back_inserter(ended));
    for (const PairKey& k : ended) {
        if (!proxies_.Holds(k.lowSlot, k.lowId) || !proxies_.Holds(k.highSlot, k.highId)) continue;
        if (proxies_[k.lowSlot].isStatic || proxies_[k.highSlot].isStatic) continue;
        std::uint32_t record = contacts_.Find(k.lowSlot, k.highSlot);
        if (record != ContactTable::kNone) events_.End(record);
    }
}

}  // namespace holdout

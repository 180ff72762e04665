#include "platform/physics/PairFinder.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "platform/physics/Collider2D.h"

namespace holdout {
namespace {

constexpr std::size_t kMaskBits = 64;
// Entries whose edge is nearer than this part of a cell are tested again every step, so that a
// full sweep waits until the collider has gone that far.
constexpr float kNearFraction = 0.125f;

SpatialHash::Item ItemOf(std::uint32_t slot, const Proxy& p) {
    return {slot, p.bounds, p.shape.center, p.shape.radius, p.layerBit, p.trigger, p.shape.kind == Shape2D::Kind::Circle};
}

std::size_t Size(SpatialHash::Range r) { return r.end - r.begin; }

}  // namespace

PairFinder::PairFinder(ProxyTable& proxies, ContactTable& contacts, TriggerEvents& events, const LayerMatrix& layers,
                       const Physics2DSettings& settings)
    : proxies_(proxies), contacts_(contacts), events_(events), layers_(layers), settings_(settings) {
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
    if ((grid.flags[i] & SpatialHash::kCircleFlag) && q.shape.kind == Shape2D::Kind::Circle) return true;
    return Overlaps(q.shape, proxies_[grid.slots()[i]].shape);
}

void PairFinder::FindStaticPairs(const SpatialHash& grid, std::uint64_t gridVersion,
                                 const std::vector<std::uint32_t>& moving) {
    if (grid.size() == 0) return;  // no static collider, so no pair with one
    for (std::uint32_t slot : moving) {
        Proxy& q = proxies_[slot];
        if (q.bounds.MaxHalfExtent() <= settings_.staticMargin) {
            CheckOneCell(slot, grid, gridVersion);
        } else {
            CheckByMarks(slot, grid, q.bounds.Expanded(-settings_.staticMargin));
            q.cacheBucket = ~0u;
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
    for (std::uint32_t k = 0; k < covering; ++k) bits |= std::uint64_t{(seen[k] & collide) != 0} << k;
    return bits;
}

// One bit per entry of the bucket and then of the oversized bucket; the first `covering` bits are
// given. The sweep of the others has no branch on the data; only entries where a box is involved
// get the exact test afterwards. An entry whose edge is nearer than a small part of a cell (or
// where a box is involved, inside its bounding circle) counts as near; no other entry can change
// before the collider has gone that far.
PairFinder::Sweep PairFinder::BucketMask(const Proxy& q, const SpatialHash& grid, std::uint32_t bucket,
                                         std::uint32_t covering, std::uint64_t coveringBits) const {
    const std::uint32_t collide = layers_.Mask(q.layer);
    const std::uint8_t qCircle = q.shape.kind == Shape2D::Kind::Circle ? SpatialHash::kCircleFlag : 0;
    const float cx = q.shape.center.x, cy = q.shape.center.y, qr = q.shape.radius;
    const float nearDistance = grid.cellSize() * kNearFraction;
    Sweep out;
    out.mask = covering == 0 ? 0 : coveringBits & (~std::uint64_t{0} >> (kMaskBits - covering));
    constexpr float kFar = 1e30f;
    float slack = kFar;
    std::uint64_t exact = 0;
    int bit = static_cast<int>(covering);
    const float *xs = grid.xs.data(), *ys = grid.ys.data(), *rs = grid.radii.data();
    const std::uint32_t* lb = grid.LayersSeenBy(q.trigger);
    const std::uint8_t* fl = grid.flags.data();
    SpatialHash::Range own = grid.Entries(bucket);
    own.begin += covering;
    for (SpatialHash::Range r : {own, grid.Entries(grid.oversizedBucket())}) {
        for (std::uint32_t i = r.begin; i < r.end; ++i, ++bit) {
            float dx = xs[i] - cx, dy = ys[i] - cy, rr = rs[i] + qr;
            float d2 = dx * dx + dy * dy;
            float lo = std::max(rr - nearDistance, 0.0f), hi = rr + nearDistance;
            bool allowed = (lb[i] & collide) != 0;
            bool hit = (d2 <= rr * rr) & allowed;
            bool boxed = hit & ((fl[i] & qCircle) == 0);
            bool near = allowed & (boxed | ((d2 > lo * lo) & (d2 < hi * hi)));
            float d = std::sqrt(d2);
            float edge = std::fabs(d - rr) - 1e-4f * (rr + d + 1.0f);
            slack = std::min(slack, (allowed & !near) ? edge : kFar);
            out.mask |= std::uint64_t{hit} << bit;
            exact |= std::uint64_t{boxed} << bit;
            out.near |= std::uint64_t{near} << bit;
        }
    }
    // Past the nearest edge of the others (never nearer than the near distance) one may change.
    out.slack = std::max(slack == kFar ? grid.cellSize() : slack, nearDistance);
    while (exact) {
        int b = std::countr_zero(exact);
        exact &= exact - 1;
        if (!Overlaps(q.shape, proxies_[grid.slots()[EntryOfBit(grid, bucket, b)]].shape))
            out.mask &= ~(std::uint64_t{1} << b);
    }
    return out;
}

// The cached mask with its near entries tested again; their layers and flags were allowed then
// and still are, or the cache would have been dropped. Notes how far the collider may go before
// any of them could change: the nearest circle edge, less a hair for rounding; nothing where a box
// is involved.
std::uint64_t PairFinder::Recheck(Proxy& q, const SpatialHash& grid, std::uint32_t bucket) const {
    const bool qCircle = q.shape.kind == Shape2D::Kind::Circle;
    std::uint64_t mask = q.cacheMask, near = q.nearMask;
    float slack = grid.cellSize();
    while (near) {
        int b = std::countr_zero(near);
        near &= near - 1;
        std::uint32_t i = EntryOfBit(grid, bucket, b);
        float dx = grid.xs[i] - q.shape.center.x, dy = grid.ys[i] - q.shape.center.y, rr = grid.radii[i] + q.shape.radius;
        float d2 = dx * dx + dy * dy;
        bool hit = d2 <= rr * rr;
        bool circles = qCircle && (grid.flags[i] & SpatialHash::kCircleFlag);
        if (hit && !circles) hit = Overlaps(q.shape, proxies_[grid.slots()[i]].shape);
        float d = std::sqrt(d2);
        float edge = circles ? std::max(std::fabs(d - rr) - 1e-4f * (rr + d + 1.0f), 0.0f) : 0.0f;
        slack = std::min(slack, edge);
        std::uint64_t bit = std::uint64_t{1} << b;
        mask = hit ? mask | bit : mask & ~bit;
    }
    q.nearAt = q.shape.center;
    q.nearSlack = slack;
    return mask;
}

void PairFinder::CheckOneCell(std::uint32_t slot, const SpatialHash& grid, std::uint64_t gridVersion) {
    Proxy& q = proxies_[slot];
    SpatialHash::Cell cell = grid.CellAt(q.shape.center);
    std::uint32_t bucket = grid.BucketOf(cell);
    std::size_t entries = Size(grid.Entries(bucket)) + Size(grid.Entries(grid.oversizedBucket()));
    if (entries > kMaskBits) {
        CheckByMarks(slot, grid, {q.shape.center, q.shape.center});
        q.cacheBucket = ~0u;
        return;
    }
    if (q.cacheBucket == bucket && q.cacheCell == cell && q.cacheVersion == gridVersion) {
        if ((q.shape.center - q.sweptAt).SqrLength() < q.slack * q.slack) {  // only near edges can be crossed
            if (q.nearMask == 0) return;
            if ((q.shape.center - q.nearAt).SqrLength() < q.nearSlack * q.nearSlack) return;
            std::uint64_t mask = Recheck(q, grid, bucket);
            if (mask != q.cacheMask) ApplyMaskChanges(slot, grid, bucket, mask);
            q.cacheMask = mask;
            return;
        }
        Sweep sweep = BucketMask(q, grid, bucket, grid.CoveringCount(bucket, cell), q.cacheMask);
        if (sweep.mask != q.cacheMask) ApplyMaskChanges(slot, grid, bucket, sweep.mask);
        Remember(slot, bucket, gridVersion, sweep);
        return;
    }
    CheckByMarks(slot, grid, {q.shape.center, q.shape.center});
    std::uint32_t covering = grid.CoveringCount(bucket, cell);
    Remember(slot, bucket, gridVersion, BucketMask(q, grid, bucket, covering, CoveringBits(q, grid, bucket, covering)));
    q.cacheCell = cell;
}

void PairFinder::Remember(std::uint32_t slot, std::uint32_t bucket, std::uint64_t gridVersion, const Sweep& sweep) {
    Proxy& q = proxies_[slot];
    q.cacheMask = sweep.mask;
    q.nearMask = sweep.near;
    q.cacheBucket = bucket;
    q.cacheVersion = gridVersion;
    q.sweptAt = q.shape.center;
    q.slack = sweep.slack;
    q.nearSlack = 0;  // the near ones are tested again at the next step
}

std::uint32_t PairFinder::EntryOfBit(const SpatialHash& grid, std::uint32_t bucket, int bit) const {
    SpatialHash::Range r = grid.Entries(bucket);
    auto n = static_cast<std::uint32_t>(bit);
    return n < Size(r) ? r.begin + n : grid.Entries(grid.oversizedBucket()).begin + (n - static_cast<std::uint32_t>(Size(r)));
}

// While the cache holds, a set bit is exactly a pair: a new bit is a new pair, and a cleared one
// is found in the moving collider's own (short) list.
void PairFinder::ApplyMaskChanges(std::uint32_t slot, const SpatialHash& grid, std::uint32_t bucket, std::uint64_t mask) {
    std::uint64_t changed = mask ^ proxies_[slot].cacheMask;
    while (changed) {
        int bit = std::countr_zero(changed);
        changed &= changed - 1;
        std::uint32_t other = grid.slots()[EntryOfBit(grid, bucket, bit)];
        if ((mask >> bit) & 1) {
            events_.Begin(slot, other);
            continue;
        }
        std::uint32_t record = contacts_.FindFrom(slot, other);
        assert(record != ContactTable::kNone);
        if (record != ContactTable::kNone) events_.EndLater(record);
    }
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

void PairFinder::FindMovingPairs(const std::vector<std::uint32_t>& moving) {
    for (auto& list : byLayer_) list.clear();
    for (std::uint32_t slot : moving) byLayer_[static_cast<std::size_t>(proxies_[slot].layer)].push_back(slot);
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

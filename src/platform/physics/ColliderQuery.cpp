/*
 * Answers area and segment queries in two stages: ForEachCandidate narrows the proxies by layer
 * and bounds, then the query tests the exact shape and sorts the hits. Shapes, bounds and ids come
 * from the proxy table, so a query does not recompute any collider's world shape.
 */
#include "platform/physics/ColliderQuery.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"

namespace holdout {

// Every live collider in `layerMask` whose bounds touch `area`, each once.
template <class Fn>
void ColliderQuery::ForEachCandidate(const Aabb& area, std::uint32_t layerMask, Fn fn) const {
    std::vector<std::uint32_t> statics;
    grid_.ForEachBucket(area, [&](std::uint32_t bucket) {
        SpatialHash::Range r = grid_.Entries(bucket);
        statics.insert(statics.end(), grid_.slots().begin() + r.begin, grid_.slots().begin() + r.end);
    });
    // A collider can be filed in more than one bucket. Sorting puts its repeats side by side,
    // which unique needs: 7, 3, 7 becomes 3, 7.
    std::sort(statics.begin(), statics.end());
    statics.erase(std::unique(statics.begin(), statics.end()), statics.end());
    auto consider = [&](const Proxy& p) {
        if ((p.layerBit & layerMask) && p.bounds.Overlaps(area)) fn(p);
    };
    for (std::uint32_t slot : statics) consider(proxies_[slot]);
    // The static grid does not hold these, so the whole table is walked and dead slots are
    // skipped.
    for (std::uint32_t slot = 0; slot < proxies_.capacity(); ++slot)
        if (proxies_.Live(slot) && !proxies_[slot].isStatic) consider(proxies_[slot]);
}

std::vector<Collider2D*> ColliderQuery::Overlapping(const Shape2D& area, std::uint32_t layerMask) const {
    std::vector<const Proxy*> hits;
    ForEachCandidate(area.Bounds(), layerMask, [&](const Proxy& p) {
        if (Overlaps(area, p.shape)) hits.push_back(&p);
    });
    // Candidates arrive statics first and by slot; sorting by id makes the order independent of
    // both.
    std::sort(hits.begin(), hits.end(), [](const Proxy* a, const Proxy* b) { return a->id < b->id; });
    std::vector<Collider2D*> out;
    for (const Proxy* p : hits) out.push_back(p->collider);
    return out;
}

std::vector<RaycastHit2D> ColliderQuery::Segment(Vec2 origin, Vec2 direction, float distance,
                                                 std::uint32_t layerMask) const {
    Vec2 dir = direction.Normalized();
    Vec2 end = origin + dir * distance;
    // The segment may run left or down, so each axis is ordered separately to keep min below max.
    Aabb area{{std::min(origin.x, end.x), std::min(origin.y, end.y)}, {std::max(origin.x, end.x), std::max(origin.y, end.y)}};
    std::vector<std::pair<RaycastHit2D, std::uint32_t>> hits;
    ForEachCandidate(area, layerMask, [&](const Proxy& p) {
        if (auto t = SegmentEntry(p.shape, origin, dir, distance)) hits.push_back({{p.collider, origin + dir * *t, *t}, p.id});
    });
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        // Equal distances fall back to the id, so ties have a fixed order.
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance : a.second < b.second;
    });
    std::vector<RaycastHit2D> out;
    for (const auto& h : hits) out.push_back(h.first);
    return out;
}

}  // namespace holdout

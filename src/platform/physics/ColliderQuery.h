#pragma once
// Point, circle and segment queries over the registered colliders, as of their last sync.
// Static colliders are looked up in the static grid; moving ones are tested one by one.
// Results come in collider id order (segments: nearest first).

#include <cstdint>
#include <vector>

#include "platform/physics/ProxyTable.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/SpatialHash.h"

namespace holdout {

class ColliderQuery {
public:
    ColliderQuery(const ProxyTable& proxies, const SpatialHash& staticGrid) : proxies_(proxies), grid_(staticGrid) {}

    std::vector<Collider2D*> Overlapping(const Shape2D& area, std::uint32_t layerMask) const;
    std::vector<RaycastHit2D> Segment(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) const;

private:
    template <class Fn>
    void ForEachCandidate(const Aabb& area, std::uint32_t layerMask, Fn fn) const;

    const ProxyTable& proxies_;
    const SpatialHash& grid_;
};

}  // namespace holdout

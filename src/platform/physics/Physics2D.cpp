#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderQuery.h"

namespace holdout {
namespace {

// Objects lie scattered in memory: the sync fetches them a few slots ahead.
constexpr std::uint32_t kSyncAhead = 8;

}  // namespace

Physics2D::Physics2D(Physics2DSettings settings)
    : settings_(settings), staticGrid_(settings.cellSize), finder_(proxies_, contacts_, held_, events_, layers_, settings_) {}

Physics2D::~Physics2D() {
    for (std::uint32_t slot = 0; slot < proxies_.capacity(); ++slot)
        if (proxies_.Live(slot)) proxies_[slot].collider->system_ = nullptr;
}

void Physics2D::Register(Collider2D& collider) {
    if (collider.system_) return;
    std::uint32_t slot = proxies_.Add(collider);
    contacts_.Reserve(proxies_.capacity());
    collider.system_ = this;
    collider.slot_ = slot;
    if (!LayerMatrix::Valid(collider.layer()))
        Log::Error("collider on '" + collider.gameObject().name() + "': layer " + std::to_string(collider.layer()) +
                   " is outside 0..31; it collides as layer 0");
    SyncOne(slot);
}

// Ends every pair of the collider, nearest id first, then forgets it.
void Physics2D::Unregister(Collider2D& collider, bool notify) {
    std::uint32_t slot = collider.slot_;
    if (proxies_[slot].isStatic) {
        held_.ReleaseAll();  // its pairs are held by the moving colliders around it
    } else {
        held_.Release(slot);
    }
    std::vector<ContactTable::Link> links = contacts_.Of(slot);
    std::sort(links.begin(), links.end(), [&](const auto& a, const auto& b) {
        return proxies_[a.other].id < proxies_[b.other].id;
    });
    for (const ContactTable::Link& link : links) {
        if (notify) {
            events_.End(link.record);
        } else {
            contacts_.Remove(link.record);
        }
    }
    if (proxies_[slot].isStatic) {
        gridDirty_ = true;
        --staticCount_;
    }
    proxies_.Remove(slot);
    collider.system_ = nullptr;
    if (notify) Deliver();
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!layers_.SetIgnore(a, b, ignore)) {
        Log::Error("IgnoreLayerCollision: layer " + std::to_string(a) + " or " + std::to_string(b) + " is outside 0..31");
        return;
    }
    // Pairs of two static colliders are never looked at, so they all look again once.
    held_.ReleaseAll();
    for (std::uint32_t slot = 0; slot < proxies_.capacity(); ++slot)
        if (proxies_.Live(slot)) proxies_[slot].moved = true;
}

void Physics2D::Physics() {
    if (stepping_) return;
    stepping_ = true;
    Sync();
    EnsureStaticGrid();
    finder_.FindStaticPairs(staticGrid_, gridVersion_, moving_);
    finder_.FindMovingPairs();
    Deliver();
    contacts_.ReleaseIfEmpty();
    stepping_ = false;
}

void Physics2D::Deliver() {
    if (events_.empty()) return;
    std::vector<TriggerEvent> events = events_.Take();
    DeliverTriggerEvents(events, contacts_, held_, hookVersionNoted_);
    events_.Recycle(std::move(events));
}

// What the collider itself adds to its proxy, read again only after one of its setters ran.
void Physics2D::ReadCollider(std::uint32_t slot) {
    Proxy& p = proxies_[slot];
    p.colliderChanged = false;
    const auto* circle = dynamic_cast<const CircleCollider2D*>(p.collider);
    p.plainCircle = circle != nullptr;
    if (circle) {
        p.circleRadius = circle->radius();
        p.circleOffset = circle->offset();
    }
    p.trigger = p.collider->isTrigger();
    p.moved = true;
    held_.Release(slot);
}

// Sets the proxy from its object's transform (and its collider, when that has changed); `moved`
// tells whether anything that decides its pairs changed.
void Physics2D::SyncOne(std::uint32_t slot) {
    Proxy& p = proxies_[slot];
    if (p.colliderChanged) ReadCollider(slot);
    if (p.plainCircle) {
        SyncCircle(slot, p);
        return;
    }
    const GameObject& object = *p.object;
    p.hooks = object.hasTriggerHooks();
    int layer = LayerOf(object);
    Shape2D shape = p.collider->WorldShape();
    if (layer == p.layer && shape == p.shape) return;
    Shape2D moved = p.shape;
    moved.center = shape.center;
    if (!(moved == shape) || layer != p.layer) held_.Release(slot);  // more than a move
    p.shape = shape;
    p.bounds = shape.Bounds();
    NoteMoved(p, layer);
}

// The same for a plain circle, field by field from the transform alone. Most colliders are these
// and most of them only move, so this runs inside the sync's loop and calls out only for more.
[[gnu::always_inline]] inline void Physics2D::SyncCircle(std::uint32_t slot, Proxy& p) {
    const GameObject& object = *p.object;
    p.hooks = object.hasTriggerHooks();
    const int layer = LayerOf(object);
    const Transform& transform = object.transform();
    Vec2 center = Collider2D::CenterAt(transform, p.circleOffset);
    float radius = CircleCollider2D::WorldRadius(transform, p.circleRadius);
    bool sameSize = radius == p.shape.radius && p.shape.kind == Shape2D::Kind::Circle;
    if (layer == p.layer && sameSize && center == p.shape.center) return;
    if (!sameSize || layer != p.layer) Reshape(slot, radius);
    p.shape.center = center;
    p.bounds = {center - Vec2{radius, radius}, center + Vec2{radius, radius}};
    NoteMoved(p, layer);
}

// More than a move: the held pairs go back to records, and the circle takes its new size.
void Physics2D::Reshape(std::uint32_t slot, float radius) {
    held_.Release(slot);
    Proxy& p = proxies_[slot];
    p.shape = Shape2D::Circle(p.shape.center, radius);
}

int Physics2D::LayerOf(const GameObject& object) {
    int layer = object.layer();
    return LayerMatrix::Valid(layer) ? layer : 0;
}

void Physics2D::NoteMoved(Proxy& p, int layer) {
    p.layer = layer;
    p.layerBit = 1u << layer;
    p.moved = true;
}

void Physics2D::Sync() {
    hookVersionNoted_ = GameObject::triggerHookVersion();
    moving_.clear();
    finder_.BeginStep();
    for (std::uint32_t slot = 0; slot < proxies_.capacity(); ++slot) {
        if (slot + 2 * kSyncAhead < proxies_.capacity()) proxies_.Prefetch(slot + 2 * kSyncAhead);
        if (proxies_.Live(slot + kSyncAhead)) proxies_[slot + kSyncAhead].object->PrefetchHead();
        if (!proxies_.Live(slot)) continue;
        Proxy& p = proxies_[slot];
        if (p.plainCircle && !p.colliderChanged) {
            SyncCircle(slot, p);
        } else {
            SyncOne(slot);
        }
        if (p.moved) {
            p.moved = false;
            p.stillFrames = 0;
            if (p.isStatic) Demote(slot);
        } else if (!p.isStatic && ++p.stillFrames >= settings_.framesToStatic) {
            Promote(slot);
        }
        if (proxies_[slot].isStatic) continue;
        moving_.push_back(slot);
        finder_.NoteMoving(slot, p.layer);
    }
}

void Physics2D::Promote(std::uint32_t slot) {
    held_.ReleaseAll();  // the grid changes, and pairs between static colliders are records
    proxies_[slot].isStatic = true;
    ++staticCount_;
    gridDirty_ = true;
}

void Physics2D::Demote(std::uint32_t slot) {
    held_.ReleaseAll();  // the grid changes, and its pairs with moving colliders are compared as records
    proxies_[slot].isStatic = false;
    --staticCount_;
    gridDirty_ = true;
    finder_.NoteNowMoving(slot);
}

void Physics2D::EnsureStaticGrid() {
    if (!gridDirty_) return;
    gridDirty_ = false;
    held_.ReleaseAll();
    ++gridVersion_;
    std::vector<SpatialHash::Item> items;
    items.reserve(staticCount_);
    for (std::uint32_t slot = 0; slot < proxies_.capacity(); ++slot) {
        if (!proxies_.Live(slot) || !proxies_[slot].isStatic) continue;
        const Proxy& p = proxies_[slot];
        items.push_back({slot, p.bounds, p.shape.center, p.shape.radius, p.layerBit, p.trigger,
                         p.shape.kind == Shape2D::Kind::Circle});
    }
    staticGrid_.BuildCovering(items, settings_.staticMargin);
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    return OverlapCircle(point, 0, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
    EnsureStaticGrid();
    return ColliderQuery(proxies_, staticGrid_).Overlapping(Shape2D::Circle(center, radius), layerMask);
}

std::vector<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    EnsureStaticGrid();
    return ColliderQuery(proxies_, staticGrid_).Segment(origin, direction, distance, layerMask);
}

}  // namespace holdout

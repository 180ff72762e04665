#pragma once
// The physics system's own record of each registered collider: its synced shape, filter and
// whether it moves. Slots are reused; a collider's id stays its own.

#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/Shape2D.h"
#include "platform/physics/SpatialHash.h"

namespace holdout {

class Collider2D;
class GameObject;

// Three cache lines, the fields grouped by the stage of a step that reads them. The sync reads
// the first two lines (and fetches them ahead); the search against static colliders reads the
// shape and what follows the sync's notes.
struct alignas(64) Proxy {
    // Who it is: read by every stage.
    Collider2D* collider = nullptr;  // none: a free slot
    GameObject* object = nullptr;    // the collider's own
    std::uint32_t id = 0;

    // The synced shape and filter: written by the sync, read by the searches and the grid builds.
    int layer = 0;
    Shape2D shape;
    Aabb bounds;
    std::uint32_t layerBit = 1;
    bool trigger = false;
    bool isStatic = false;

    // The sync's own notes.
    bool moved = true;  // its shape or filter changed at the last sync (or it is new)
    bool hooks = true;  // its object's hasTriggerHooks at the last sync
    // A circle whose collider has not changed since the last sync is synced from its transform
    // alone, with the radius and offset kept here.
    bool plainCircle = false;
    bool colliderChanged = true;
    float circleRadius = 0;
    Vec2 circleOffset;
    int stillFrames = 0;  // syncs in a row without a move, towards counting as static

    // Filing: a moving collider that looks in one cell of the static grid holds its pairs with
    // static colliders itself (see HeldPairs). Valid only while cacheBucket is set; the grid's
    // version is checked too.
    std::uint32_t cacheBucket = ~0u;
    SpatialHash::Cell cacheCell;
    std::uint64_t cacheVersion = 0;
    std::uint32_t runCovering = 0;  // the covering entries at the head of the cell's bucket

    // Quick run: a circle among circles in a cell with no oversized entries sweeps its cell the
    // quick way: groups of the run at `runBase` that do not cover the whole cell, masked by the
    // bits that may pair at all (layers and flags allowing), plus the covering entries' pairs,
    // which hold wherever in the cell it is.
    bool quickRun = false;
    std::uint8_t runGroupBegin = 0, runGroupEnd = 0;
    std::uint32_t runBase = 0;
    Vec2 quickCell;  // the cell's lower corner in cell units, for a check without rounding down
    std::uint64_t runCandidates = 0;
    std::uint64_t coveringPairs = 0;

    // Held pairs: a bit per entry of the cell's run, along with the sides told of each.
    std::uint64_t cacheMask = 0;
    std::uint64_t heldToldLow = 0;
    std::uint64_t heldToldHigh = 0;

    // Scratch of the searches.
    std::uint8_t scratchTold = 0;  // of a refiling: the told flags of a pair with this collider
    std::uint32_t stamp = 0;       // the marks of a pair search
};

class ProxyTable {
public:
    std::uint32_t Add(Collider2D& collider);
    void Remove(std::uint32_t slot);

    Proxy& operator[](std::uint32_t slot) { return proxies_[slot]; }
    const Proxy& operator[](std::uint32_t slot) const { return proxies_[slot]; }
    std::uint32_t capacity() const { return static_cast<std::uint32_t>(proxies_.size()); }
    std::size_t liveCount() const { return proxies_.size() - free_.size(); }
    bool Live(std::uint32_t slot) const { return slot < proxies_.size() && proxies_[slot].collider; }
    // Starts fetching the lines of a proxy that a sync reads.
    void Prefetch(std::uint32_t slot) const {
        const char* at = reinterpret_cast<const char*>(&proxies_[slot]);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
    }
    // Live and still the same collider as when the caller noted it.
    bool Holds(std::uint32_t slot, std::uint32_t id) const { return Live(slot) && proxies_[slot].id == id; }

private:
    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> free_;
};

}  // namespace holdout

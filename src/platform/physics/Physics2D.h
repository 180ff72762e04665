#pragma once
// The 2D trigger system. Each frame, after the updates, it syncs every registered collider's
// shape from its transform, finds the pairs that began or ended, and calls OnTriggerEnter2D /
// OnTriggerExit2D on every component of both objects, after all shapes are synced, in the order
// TriggerEvents.h gives (exits first, then by collider id).
// A collider that is disabled, or whose object is deactivated or destroyed, ends its pairs at
// once: the exits are delivered from its disable step, before it can go stale.
// Colliders that stand still for a few frames count as static and cost nothing while they
// stay so; moving one again is allowed and only costs a little.
// Add it to the engine before any collider is enabled: engine.AddSystem<Physics2D>().

#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/physics/ContactTable.h"
#include "platform/physics/HeldPairs.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PairFinder.h"
#include "platform/physics/Physics2DSettings.h"
#include "platform/physics/ProxyTable.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/SpatialHash.h"
#include "platform/physics/TriggerEvents.h"

namespace holdout {

class Collider2D;
class Transform;

class Physics2D final : public EngineSystem {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;

    explicit Physics2D(Physics2DSettings settings = {});
    ~Physics2D() override;

    void Physics() override;

    // Pairs whose layers are ignored never report; pairs already reported end at the next step.
    // A layer outside 0..31 is refused with an error in the log.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return layers_.Ignores(a, b); }

    // Queries see colliders where the last step (or their registration) put them.
    std::vector<Collider2D*> OverlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);
    // Every collider along the segment, nearest first.
    std::vector<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                      std::uint32_t layerMask = kAllLayers);

    std::size_t colliderCount() const { return proxies_.liveCount(); }
    std::size_t staticCount() const { return staticCount_; }

    // Called by the colliders' enable and disable steps, and by their setters.
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider, bool notify);
    void NoteColliderChanged(std::uint32_t slot) { proxies_[slot].colliderChanged = true; }

private:
    void Sync();
    void SyncOne(std::uint32_t slot);
    void ReadCollider(std::uint32_t slot);
    void SyncCircle(std::uint32_t slot, Proxy& p);
    void Reshape(std::uint32_t slot, float radius);
    static int LayerOf(const GameObject& object);
    static void NoteMoved(Proxy& p, int layer);
    void Promote(std::uint32_t slot);
    void Demote(std::uint32_t slot);
    void EnsureStaticGrid();
    void Deliver();

    Physics2DSettings settings_;
    LayerMatrix layers_;
    ProxyTable proxies_;
    ContactTable contacts_;
    TriggerEvents events_{proxies_, contacts_};
    SpatialHash staticGrid_;
    HeldPairs held_{proxies_, contacts_, staticGrid_};
    std::uint64_t gridVersion_ = 1;
    bool gridDirty_ = false;
    std::size_t staticCount_ = 0;
    PairFinder finder_;
    std::vector<std::uint32_t> moving_;
    bool stepping_ = false;
    std::uint64_t hookVersionNoted_ = 0;  // GameObject::triggerHookVersion() at the last sync
};

}  // namespace holdout

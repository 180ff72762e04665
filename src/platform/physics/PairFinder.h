#pragma once
// Finds, each physics step, which pairs began and which ended, and notes them as events.
//   Moving against static: each moving collider looks in the static grid. One small enough to
//   look in a single cell holds its pairs as a bit per entry of the cell's bucket (HeldPairs), so
//   a step in which it stays in that cell costs one sweep of the entries that do not cover the
//   whole cell, and nothing per lasting pair.
//   Moving against moving: per pair of colliding layers the fewer colliders look in a grid of
//   the more numerous, built for this step; the pairs found are compared with the last step's.
// Pairs of two static colliders cannot change and are not looked at.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/ContactTable.h"
#include "platform/physics/HeldPairs.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Physics2DSettings.h"
#include "platform/physics/ProxyTable.h"
#include "platform/physics/SpatialHash.h"
#include "platform/physics/TriggerEvents.h"

namespace holdout {

class PairFinder {
public:
    PairFinder(ProxyTable& proxies, ContactTable& contacts, HeldPairs& held, TriggerEvents& events,
               const LayerMatrix& layers, const Physics2DSettings& settings);

    void FindStaticPairs(const SpatialHash& grid, std::uint64_t gridVersion, const std::vector<std::uint32_t>& moving);
    // Each step: BeginStep, NoteMoving for every moving collider (as the sync reaches it), the
    // static pairs of each, then FindMovingPairs.
    void BeginStep();
    void NoteMoving(std::uint32_t slot, int layer) { byLayer_[static_cast<std::size_t>(layer)].push_back(slot); }
    void FindMovingPairs();
    // A collider stopped counting as static: its pairs with moving colliders are now compared
    // step to step like any pair of moving colliders.
    void NoteNowMoving(std::uint32_t slot);

private:
    struct PairKey {
        std::uint32_t lowId, highId, lowSlot, highSlot;
        bool operator<(const PairKey& o) const { return lowId != o.lowId ? lowId < o.lowId : highId < o.highId; }
        bool operator==(const PairKey& o) const { return lowId == o.lowId && highId == o.highId; }
    };

    bool Hits(const Proxy& q, std::uint32_t collideMask, const SpatialHash& grid, std::uint32_t entry) const;
    void CheckOneCell(std::uint32_t slot, const SpatialHash& grid, std::uint64_t gridVersion);
    void CheckByMarks(std::uint32_t slot, const SpatialHash& grid, const Aabb& area);
    std::uint64_t CoveringBits(const Proxy& q, const SpatialHash& grid, std::uint32_t bucket, std::uint32_t covering) const;
    std::uint64_t SweepMask(const Proxy& q, const SpatialHash& grid, std::uint32_t bucket, std::uint32_t covering,
                            std::uint64_t coveringBits) const;
    struct Filing {
        std::uint32_t bucket;
        SpatialHash::Cell cell;
        std::uint32_t covering;
        std::uint64_t version;
    };
    static bool InQuickCell(const Proxy& q, float inverseCell);
    std::uint64_t QuickSweep(const Proxy& q, const SpatialHash& grid) const;
    void PlanQuickSweep(Proxy& q, const SpatialHash& grid, std::uint32_t covering, std::uint64_t coveringBits) const;
    void Refile(std::uint32_t slot, const SpatialHash& grid, const Filing& to);
    void ApplyMaskChanges(std::uint32_t slot, const SpatialHash& grid, std::uint32_t bucket, std::uint64_t mask);
    std::uint32_t NextMark();

    const SpatialHash& LayerGrid(int layer);
    void CollectLayerPairs(int a, int b);
    void QueryMoving(std::uint32_t slot, const SpatialHash& grid, bool sameLayer);
    PairKey Key(std::uint32_t slotA, std::uint32_t slotB) const;
    void CompareWithLastStep();

    ProxyTable& proxies_;
    ContactTable& contacts_;
    HeldPairs& held_;
    TriggerEvents& events_;
    const LayerMatrix& layers_;
    const Physics2DSettings& settings_;
    std::uint32_t mark_ = 0;

    std::array<std::vector<std::uint32_t>, LayerMatrix::kLayers> byLayer_;
    std::vector<SpatialHash> layerGrids_;
    std::uint32_t builtLayers_ = 0;  // bit per layer whose grid is this step's
    std::vector<SpatialHash::Item> items_;
    std::vector<PairKey> found_;
    std::vector<PairKey> previous_;
    std::vector<std::uint32_t> formerPartners_;  // scratch of Refile
    std::vector<std::uint32_t> formerRecords_;
};

}  // namespace holdout

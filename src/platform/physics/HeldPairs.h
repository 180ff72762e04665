#pragma once
// Pairs of a moving collider with static ones, held by the moving side as bits of its grid cache
// rather than as contact records: a step in which such a pair begins or ends then touches no
// shared record and no static collider's long list. Everything that could make the bits mean
// something else (the grid rebuilt, the collider leaving, changing shape or turning static)
// first turns them back into contact records.

#include <cstdint>

#include "platform/physics/ContactTable.h"
#include "platform/physics/ProxyTable.h"
#include "platform/physics/SpatialHash.h"

namespace holdout {

struct TriggerEvent;

class HeldPairs {
public:
    HeldPairs(ProxyTable& proxies, ContactTable& contacts, const SpatialHash& grid)
        : proxies_(proxies), contacts_(contacts), grid_(grid) {}

    static bool Holding(const Proxy& p) { return p.cacheBucket != ~0u; }
    // The slot has taken over pairs as bits.
    void NoteHolding() { anyHeld_ = true; }
    // Its held pairs become contact records, and its grid cache is dropped.
    void Release(std::uint32_t slot);
    void ReleaseAll();

    // The sides a held pair's bit says were told of its enter.
    static std::uint8_t ToldOf(const Proxy& holder, std::uint64_t bit);
    // Whether the pair of a delivered enter still stands, wherever it is kept now; if it does,
    // `side` (kLowTold or kHighTold) is noted as told.
    bool Tell(const TriggerEvent& e, std::uint8_t side);
    bool Stands(const TriggerEvent& e) { return Tell(e, 0); }
    // How many times held pairs have been turned into records.
    std::uint64_t releases() const { return releases_; }

private:
    ProxyTable& proxies_;
    ContactTable& contacts_;
    const SpatialHash& grid_;
    bool anyHeld_ = false;
    std::uint64_t releases_ = 0;
};

}  // namespace holdout

/*
 * Moves pairs held as bits in a moving collider's proxy into contact records, and notes which
 * sides have heard of an enter. A bit has meaning only together with the holder's cached bucket
 * and the grid's present contents, so Release has to run before either changes. Tell copes with
 * both forms, since a pair may be released between its enter being queued and delivered.
 */
#include "platform/physics/HeldPairs.h"

#include <bit>

#include "platform/physics/TriggerEvents.h"

namespace holdout {

std::uint8_t HeldPairs::ToldOf(const Proxy& holder, std::uint64_t bit) {
    return static_cast<std::uint8_t>(((holder.heldToldLow & bit) ? ContactTable::kLowTold : 0) |
                                     ((holder.heldToldHigh & bit) ? ContactTable::kHighTold : 0));
}

void HeldPairs::Release(std::uint32_t slot) {
    Proxy& q = proxies_[slot];
    if (!Holding(q)) return;
    ++releases_;
    // Clearing the lowest set bit each round visits only held pairs: mask 1010 gives bit 1, then
    // bit 3.
    for (std::uint64_t mask = q.cacheMask; mask; mask &= mask - 1) {
        int b = std::countr_zero(mask);
        std::uint32_t other = grid_.SlotOfBit(q.cacheBucket, b);
        bool lowHere = q.id < proxies_[other].id;
        std::uint32_t record = contacts_.Add(lowHere ? slot : other, lowHere ? other : slot);
        contacts_[record].told = ToldOf(q, std::uint64_t{1} << b);
    }
    // Holding tests this value, and the loop above still needed the old bucket to find the
    // partners.
    q.cacheBucket = ~0u;
    q.quickRun = false;
    q.cacheMask = q.heldToldLow = q.heldToldHigh = 0;
}

void HeldPairs::ReleaseAll() {
    if (!anyHeld_) return;
    anyHeld_ = false;
    for (std::uint32_t slot = 0; slot < proxies_.capacity(); ++slot)
        if (proxies_.Live(slot)) Release(slot);
}

bool HeldPairs::Tell(const TriggerEvent& e, std::uint8_t side) {
    std::uint32_t holderId = e.holderIsLow ? e.lowId : e.highId, otherId = e.holderIsLow ? e.highId : e.lowId;
    // A slot may have passed to another collider, so the ids must match as well.
    if (!proxies_.Holds(e.holder, holderId) || !proxies_.Holds(e.other, otherId)) return false;
    Proxy& q = proxies_[e.holder];
    std::uint64_t bit = std::uint64_t{1} << e.bit;
    // After a change of cell the same bit can stand for another entry, hence the slot comparison.
    if (Holding(q) && (q.cacheMask & bit) && grid_.SlotOfBit(q.cacheBucket, e.bit) == e.other) {
        if (side & ContactTable::kLowTold) q.heldToldLow |= bit;
        if (side & ContactTable::kHighTold) q.heldToldHigh |= bit;
        return true;
    }
    std::uint32_t record = contacts_.Find(e.holder, e.other);  // released since it began
    if (record == ContactTable::kNone) return false;
    contacts_[record].told |= side;
    return true;
}

}  // namespace holdout

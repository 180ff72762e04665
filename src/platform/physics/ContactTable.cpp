/*
 * Keeps each pair as a record plus one link in the list of either slot, and the record stores
 * where both links sit. Add and Unlink keep those indices exact, which lets Remove work without
 * searching a list. Freed records are reused, and their generation tells the new pair from the
 * old. Reserve must have covered a slot before the other methods index its list.
 */
#include "platform/physics/ContactTable.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace holdout {

void ContactTable::Reserve(std::size_t slots) {
    if (lists_.size() < slots) lists_.resize(slots);
}

std::uint32_t ContactTable::Add(std::uint32_t lowSlot, std::uint32_t highSlot) {
    std::uint32_t record;
    if (free_.empty()) {
        record = static_cast<std::uint32_t>(contacts_.size());
        contacts_.emplace_back().generation = firstGeneration_;
    } else {
        record = free_.back();
        free_.pop_back();
    }
    Contact& c = contacts_[record];
    c.low = lowSlot;
    c.high = highSlot;
    // The positions the two links are about to take, so both must be read before the push_backs.
    c.lowIndex = static_cast<std::uint32_t>(lists_[lowSlot].size());
    c.highIndex = static_cast<std::uint32_t>(lists_[highSlot].size());
    c.told = 0;
    c.live = true;
    lists_[lowSlot].push_back({record, highSlot});
    lists_[highSlot].push_back({record, lowSlot});
    return record;
}

// Swap-removes entry `index` of a slot's list and fixes the moved record's back index. A long
// list that empties gives its storage back: a static collider's can run into the thousands.
void ContactTable::Unlink(std::uint32_t slot, std::uint32_t index) {
    constexpr std::size_t kKeptLinks = 16;
    auto& list = lists_[slot];
    // With links [a, b, c], unlinking index 0 leaves [c, b], and c's record must then say 0 for
    // this slot.
    Link moved = list.back();
    list[index] = moved;
    list.pop_back();
    if (list.empty() && list.capacity() > kKeptLinks) std::vector<Link>().swap(list);
    // The entry was itself the last one, so no other link moved.
    if (index == list.size()) return;
    Contact& m = contacts_[moved.record];
    (m.low == slot ? m.lowIndex : m.highIndex) = index;
}

void ContactTable::Remove(std::uint32_t record) {
    Contact& c = contacts_[record];
    assert(c.live);
    Unlink(c.low, c.lowIndex);
    Unlink(c.high, c.highIndex);
    c.live = false;
    // An event that still names this record now fails Current, even after Add reuses the number.
    ++c.generation;
    ++removals_;
    free_.push_back(record);
}

void ContactTable::ReleaseIfEmpty() {
    constexpr std::size_t kKeptBytes = 64 * 1024;  // a few pairs coming and going allocate nothing
    // As many free records as records means that no pair is live.
    if (free_.size() != contacts_.size() || contacts_.capacity() * sizeof(Contact) <= kKeptBytes) return;
    // With generations 3 and 7 left behind, new records start at 8, so no earlier number and
    // generation can match again.
    for (const Contact& c : contacts_) firstGeneration_ = std::max(firstGeneration_, c.generation + 1);
    std::vector<Contact>().swap(contacts_);
    std::vector<std::uint32_t>().swap(free_);
}

void ContactTable::PrefetchRemoval(std::uint32_t record) const {
    const Contact& c = contacts_[record];
    for (auto [slot, index] : {std::pair{c.low, c.lowIndex}, std::pair{c.high, c.highIndex}}) {
        const std::vector<Link>& list = lists_[slot];
        __builtin_prefetch(&list[index]);
        // The last link takes the removed one's place, so Unlink writes to its record too.
        __builtin_prefetch(&contacts_[list.back().record]);
    }
}

std::uint32_t ContactTable::Find(std::uint32_t slotA, std::uint32_t slotB) const {
    // Both lists hold the pair, so searching the shorter one is enough.
    bool aShorter = lists_[slotA].size() <= lists_[slotB].size();
    return aShorter ? FindFrom(slotA, slotB) : FindFrom(slotB, slotA);
}

std::uint32_t ContactTable::FindFrom(std::uint32_t from, std::uint32_t to) const {
    for (const Link& link : lists_[from])
        if (link.other == to) return link.record;
    return kNone;
}

}  // namespace holdout

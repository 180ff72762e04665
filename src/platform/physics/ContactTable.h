#pragma once
// The overlapping pairs that have been reported (or are about to be), kept by slot on both sides
// so that a collider's pairs are found, and dropped, without a search over all pairs. A record's
// generation moves on when it is removed, so an event naming a record can tell it is stale.

#include <cstdint>
#include <vector>

namespace holdout {

class ContactTable {
public:
    // Which sides have been told of the pair's enter, so an exit goes only to those.
    static constexpr std::uint8_t kLowTold = 1;
    static constexpr std::uint8_t kHighTold = 2;

    struct Contact {
        std::uint32_t low = 0;   // slot of the collider with the lower id
        std::uint32_t high = 0;  // slot of the other
        std::uint32_t lowIndex = 0;
        std::uint32_t highIndex = 0;
        std::uint32_t generation = 1;
        std::uint8_t told = 0;
        bool live = false;
    };

    void Reserve(std::size_t slots);
    std::uint32_t Add(std::uint32_t lowSlot, std::uint32_t highSlot);
    void Remove(std::uint32_t record);
    // With no pair recorded, gives back the records' storage. Record numbers are handed out
    // again, with generations past every earlier one, so an old event still names no record.
    void ReleaseIfEmpty();
    // The record joining the two slots, or kNone.
    std::uint32_t Find(std::uint32_t slotA, std::uint32_t slotB) const;
    bool Current(std::uint32_t record, std::uint32_t generation) const {
        return record < contacts_.size() && contacts_[record].live && contacts_[record].generation == generation;
    }

    Contact& operator[](std::uint32_t record) { return contacts_[record]; }
    const Contact& operator[](std::uint32_t record) const { return contacts_[record]; }
    // A slot's pairs: the record and the slot at its other end, kept together so that walking
    // a collider's pairs does not visit the records.
    struct Link {
        std::uint32_t record;
        std::uint32_t other;
    };
    const std::vector<Link>& Of(std::uint32_t slot) const { return lists_[slot]; }

    // Hints that `record` is about to be removed: first its own memory, then (once that has
    // arrived) what removing it touches. Removing many records costs far less with these issued
    // a few records ahead.
    void PrefetchRecord(std::uint32_t record) const { __builtin_prefetch(&contacts_[record]); }
    void PrefetchRemoval(std::uint32_t record) const;

    static constexpr std::uint32_t kNone = ~0u;
    // How many records have been removed, ever.
    std::uint64_t removals() const { return removals_; }

private:
    void Unlink(std::uint32_t slot, std::uint32_t index);
    // Find, looking only through `from`'s own list.
    std::uint32_t FindFrom(std::uint32_t from, std::uint32_t to) const;

    std::vector<Contact> contacts_;
    std::uint32_t firstGeneration_ = 1;  // of a record made anew
    std::vector<std::uint32_t> free_;
    std::uint64_t removals_ = 0;
    std::vector<std::vector<Link>> lists_;  // per slot
};

}  // namespace holdout

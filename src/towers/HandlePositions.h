#pragma once
// Where each handle of a list sits, so that a handle is found without scanning the list: an
// open-addressed table of positions by the handle's slot index. The table keeps only the
// positions, one 32-bit word a handle: whatever a look-up or a move needs of a handle it reads
// from the list itself, which it is handed (`handleAt(position)`). A handle may sit in the list
// more than once; Find gives its first place.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/ObjectRef.h"

namespace holdout {

class HandlePositions {
public:
    static constexpr std::size_t kNone = ~std::size_t{0};

    // `handleAt(position)` gives the handle at each position the table holds now; `handle` is
    // at `position` already.
    template <class HandleAt>
    void Add(ObjectHandle handle, std::size_t position, HandleAt handleAt) {
        if ((used_ + 1) * kMaxLoadDen > slots_.size() * kMaxLoadNum) Grow(handleAt);
        Place(handle.index, Encode(position));
    }
    template <class HandleAt>
    std::size_t Find(ObjectHandle handle, HandleAt handleAt) const {
        if (slots_.empty()) return kNone;
        const std::size_t mask = slots_.size() - 1;
        std::size_t first = kNone;
        for (std::size_t s = Home(handle.index); slots_[s] != kEmpty; s = (s + 1) & mask)
            if (slots_[s] - 1 < first && handleAt(slots_[s] - 1) == handle) first = slots_[s] - 1;
        return first;
    }
    // Forgets `position`, which held `handle`; the list may have emptied it already.
    template <class HandleAt>
    void Erase(ObjectHandle handle, std::size_t position, HandleAt handleAt) {
        const std::size_t mask = slots_.size() - 1;
        const Slot erased = Encode(position);
        std::size_t hole = Home(handle.index);
        for (; slots_[hole] != kEmpty; hole = (hole + 1) & mask)
            if (slots_[hole] == erased) break;
        if (slots_[hole] == kEmpty) return;
        --used_;
        // Moves back each slot of the run after it that a probe from its home would otherwise no
        // longer reach: no slot is ever marked erased, so the table stays as short as its
        // handles need.
        for (std::size_t s = (hole + 1) & mask; slots_[s] != kEmpty; s = (s + 1) & mask) {
            std::size_t home = Home(handleAt(slots_[s] - 1).index);
            bool reachable = ((s - home) & mask) < ((s - hole) & mask);  // its home lies after the hole
            if (reachable) continue;
            slots_[hole] = slots_[s];
            hole = s;
        }
        slots_[hole] = kEmpty;
    }
    // Starts fetching where a look-up of `handle` begins.
    void Prefetch(ObjectHandle handle) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(handle.index)]);
    }
    // Forgets every position, with room for `expected` of them.
    void Reset(std::size_t expected);

private:
    // A slot holds position + 1, or kEmpty.
    using Slot = std::uint32_t;
    static constexpr Slot kEmpty = 0;
    // Up to two thirds full: a range list holds many handles, and a probe reads a few slots of
    // one cache line.
    static constexpr std::size_t kMaxLoadNum = 2, kMaxLoadDen = 3;
    // A list of four billion handles would take 32 GB before its table.
    static Slot Encode(std::size_t position) {
        assert(position < std::numeric_limits<Slot>::max());
        return static_cast<Slot>(position + 1);
    }
    std::size_t Home(std::uint32_t index) const { return (index * 0x9E3779B1u) & (slots_.size() - 1); }
    template <class HandleAt>
    void Grow(HandleAt handleAt) {
        std::vector<Slot> old = std::move(slots_);
        Resize(2 * old.size());
        for (Slot s : old)
            if (s != kEmpty) Place(handleAt(s - 1).index, s);
    }
    void Place(std::uint32_t index, Slot slot);
    // Empties the table, at least `atLeast` slots long.
    void Resize(std::size_t atLeast);

    std::vector<Slot> slots_;  // a power of two long
    std::size_t used_ = 0;     // slots in use
};

}  // namespace holdout

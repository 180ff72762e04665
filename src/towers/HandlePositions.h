#pragma once
// Where each handle of a list sits, so that a handle is found without scanning the list: an
// open-addressed table of positions by the handle's slot index. A look-up tells the handles of
// one index apart by the list itself, which it is handed (`handleAt(position)`), so the table
// keeps one word a handle. A handle may sit in the list more than once; Find gives its first
// place.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/ObjectRef.h"

namespace holdout {

class HandlePositions {
public:
    static constexpr std::size_t kNone = ~std::size_t{0};

    void Add(ObjectHandle handle, std::size_t position);
    template <class HandleAt>
    std::size_t Find(ObjectHandle handle, HandleAt handleAt) const {
        if (slots_.empty()) return kNone;
        const std::size_t mask = slots_.size() - 1;
        std::size_t first = kNone;
        for (std::size_t s = Home(handle.index); slots_[s].place != kEmpty; s = (s + 1) & mask) {
            const Slot& slot = slots_[s];
            if (slot.index == handle.index && slot.place - 1 < first && handleAt(slot.place - 1) == handle)
                first = slot.place - 1;
        }
        return first;
    }
    void Erase(ObjectHandle handle, std::size_t position);
    // Starts fetching where a look-up of `handle` begins.
    void Prefetch(ObjectHandle handle) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(handle.index)]);
    }
    // Forgets every position, with room for `expected` of them.
    void Reset(std::size_t expected);

private:
    static constexpr std::uint32_t kEmpty = 0;
    // Up to two thirds full: a range list holds many handles, and a probe reads a few slots of
    // one cache line.
    static constexpr std::size_t kMaxLoadNum = 2, kMaxLoadDen = 3;
    struct Slot {
        std::uint32_t index = 0;       // the handle's slot index
        std::uint32_t place = kEmpty;  // position + 1, or kEmpty
    };
    std::size_t Home(std::uint32_t index) const { return (index * 0x9E3779B1u) & (slots_.size() - 1); }
    void Place(std::uint32_t index, std::uint32_t place);
    // Empties the table, at least `atLeast` slots long.
    void Resize(std::size_t atLeast);

    std::vector<Slot> slots_;  // a power of two long
    std::size_t used_ = 0;     // slots in use
};

}  // namespace holdout

/*
 * Resets the slot table and places entries by linear probing; its length stays a power of two so
 * that a mask can wrap the index.
 */
#include "towers/HandlePositions.h"

namespace holdout {

void HandlePositions::Place(std::uint32_t index, Slot slot) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = Home(index);; s = (s + 1) & mask) {
        if (slots_[s] != kEmpty) continue;
        slots_[s] = slot;
        ++used_;
        return;
    }
}

// For 20 handles this asks for 31 slots and gets 32, enough to add all 20 without growing.
void HandlePositions::Reset(std::size_t expected) { Resize(expected * kMaxLoadDen / kMaxLoadNum + 1); }

void HandlePositions::Resize(std::size_t atLeast) {
    std::size_t size = 16;
    while (size < atLeast) size *= 2;
    slots_.assign(size, kEmpty);
    used_ = 0;
}

}  // namespace holdout

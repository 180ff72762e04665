#include "towers/HandlePositions.h"

namespace holdout {

void HandlePositions::Add(ObjectHandle handle, std::size_t position) {
    if ((used_ + 1) * kMaxLoadDen > slots_.size() * kMaxLoadNum) {
        std::vector<Slot> old = std::move(slots_);
        Resize(2 * old.size());
        for (const Slot& s : old)
            if (s.place != kEmpty) Place(s.index, s.place);
    }
    Place(handle.index, static_cast<std::uint32_t>(position + 1));
}

void HandlePositions::Place(std::uint32_t index, std::uint32_t place) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = Home(index);; s = (s + 1) & mask) {
        if (slots_[s].place != kEmpty) continue;
        slots_[s] = {index, place};
        ++used_;
        return;
    }
}

// Empties the slot, then moves back each slot of the run after it that a probe from its home
// would otherwise no longer reach: no slot is ever marked erased, so the table stays as short
// as its handles need.
void HandlePositions::Erase(ObjectHandle handle, std::size_t position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Home(handle.index);
    for (; slots_[hole].place != kEmpty; hole = (hole + 1) & mask)
        if (slots_[hole].place == position + 1) break;
    if (slots_[hole].place == kEmpty) return;
    --used_;
    for (std::size_t s = (hole + 1) & mask; slots_[s].place != kEmpty; s = (s + 1) & mask) {
        std::size_t home = Home(slots_[s].index);
        bool reachable = ((s - home) & mask) < ((s - hole) & mask);  // its home lies after the hole
        if (reachable) continue;
        slots_[hole] = slots_[s];
        hole = s;
    }
    slots_[hole] = Slot{};
}

void HandlePositions::Reset(std::size_t expected) { Resize(expected * kMaxLoadDen / kMaxLoadNum + 1); }

void HandlePositions::Resize(std::size_t atLeast) {
    std::size_t size = 16;
    while (size < atLeast) size *= 2;
    slots_.assign(size, Slot{});
    used_ = 0;
}

}  // namespace holdout

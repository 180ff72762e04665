#include "towers/HandlePositions.h"

#include <algorithm>

namespace holdout {

void HandlePositions::Add(ObjectHandle handle, std::size_t position) {
    if ((used_ + 1) * 2 > slots_.size()) {
        // Grows, dropping the erased slots: the live ones are placed again.
        std::vector<Slot> old = std::move(slots_);
        std::size_t live = static_cast<std::size_t>(
            std::count_if(old.begin(), old.end(), [](const Slot& s) { return s.place != kEmpty && s.place != kErased; }));
        Reset(live + 1);
        for (const Slot& s : old)
            if (s.place != kEmpty && s.place != kErased) Place(s.handle, s.place);
    }
    Place(handle, static_cast<std::uint32_t>(position + 1));
}

void HandlePositions::Place(ObjectHandle handle, std::uint32_t place) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = Home(handle);; s = (s + 1) & mask) {
        if (slots_[s].place != kEmpty) continue;
        slots_[s] = {handle, place};
        ++used_;
        return;
    }
}

std::size_t HandlePositions::Find(ObjectHandle handle) const {
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    std::size_t first = kNone;
    for (std::size_t s = Home(handle); slots_[s].place != kEmpty; s = (s + 1) & mask)
        if (slots_[s].place != kErased && slots_[s].handle == handle) first = std::min<std::size_t>(first, slots_[s].place - 1);
    return first;
}

void HandlePositions::Erase(ObjectHandle handle, std::size_t position) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = Home(handle); slots_[s].place != kEmpty; s = (s + 1) & mask) {
        if (slots_[s].place != position + 1) continue;
        slots_[s].place = kErased;  // still counted in used_: probes must run past it
        return;
    }
}

void HandlePositions::Reset(std::size_t expected) {
    std::size_t size = 16;
    while (size < 4 * expected) size *= 2;
    slots_.assign(size, Slot{});
    used_ = 0;
}

}  // namespace holdout

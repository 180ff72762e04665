#include "towers/HandlePositions.h"

#include <algorithm>

namespace holdout {

void HandlePositions::Add(const std::vector<ObjectHandle>& handles, std::size_t position) {
    if ((used_ + 1) * 2 > slots_.size()) {
        Rebuild(handles);  // places `position` too
        return;
    }
    Place(position, handles[position]);
}

void HandlePositions::Place(std::size_t position, ObjectHandle handle) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = Home(handle);; s = (s + 1) & mask) {
        if (slots_[s] != kEmpty) continue;
        slots_[s] = static_cast<std::uint32_t>(position + 1);
        ++used_;
        return;
    }
}

std::size_t HandlePositions::Find(const std::vector<ObjectHandle>& handles, ObjectHandle handle) const {
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    std::size_t first = kNone;
    for (std::size_t s = Home(handle); slots_[s] != kEmpty; s = (s + 1) & mask) {
        if (slots_[s] == kErased) continue;
        std::size_t position = slots_[s] - 1;
        if (handles[position] == handle) first = std::min(first, position);
    }
    return first;
}

void HandlePositions::Erase(const std::vector<ObjectHandle>& handles, std::size_t position) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = Home(handles[position]); slots_[s] != kEmpty; s = (s + 1) & mask) {
        if (slots_[s] != position + 1) continue;
        slots_[s] = kErased;  // still counted in used_: probes must run past it
        return;
    }
}

void HandlePositions::Rebuild(const std::vector<ObjectHandle>& handles) {
    std::size_t live = std::count_if(handles.begin(), handles.end(), [](ObjectHandle h) { return h.generation != 0; });
    std::size_t size = 16;
    while (size < 4 * (live + 1)) size *= 2;
    slots_.assign(size, kEmpty);
    used_ = 0;
    for (std::size_t position = 0; position < handles.size(); ++position)
        if (handles[position].generation != 0) Place(position, handles[position]);
}

void HandlePositions::Clear() {
    slots_.clear();
    used_ = 0;
}

}  // namespace holdout

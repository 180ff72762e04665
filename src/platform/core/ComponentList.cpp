/*
 * Keeps entries sorted by key, with holes where components have left, and a separate list of
 * waiting additions. A component's slot field leads back to its entry: 0 and up is an index into
 * entries_, -1 means not listed, and -2 or less stands for a place in incoming_. Add and Remove
 * touch a single entry, while Settle merges the waiting ones in, closes holes and rewrites the
 * slots of what it moved.
 */
#include "platform/core/ComponentList.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/VectorSlack.h"

namespace holdout {

// An entry keeps its object's activity in the lowest bit of the component's address.
static_assert(alignof(Component) > 1);

void ComponentList::Add(Component& c, Key key, bool ownerActive) {
    if (Contains(c)) return;
    c.*slot_ = IncomingSlot(incoming_.size());
    incoming_.push_back({key, &c, ownerActive});
}

void ComponentList::NoteOwnerActive(const Component& c, bool active) {
    int slot = c.*slot_;
    if (slot >= 0) {
        entries_[static_cast<std::size_t>(slot)].SetOwnerActive(active);
    } else if (slot != kNoSlot) {
        // Undoes IncomingSlot: the third waiting entry has slot -4, and -2 - (-4) gives back index
        // 2.
        incoming_[static_cast<std::size_t>(-2 - slot)].SetOwnerActive(active);
    }
}

void ComponentList::Remove(Component& c) {
    int slot = c.*slot_;
    if (slot == kNoSlot) return;
    c.*slot_ = kNoSlot;
    if (slot >= 0) {
        // The cleared entry keeps its key, so the binary search in FirstAfter still works across
        // holes.
        entries_[static_cast<std::size_t>(slot)].Clear();
        firstHole_ = std::min(firstHole_, static_cast<std::size_t>(slot));
    } else {
        incoming_[static_cast<std::size_t>(-2 - slot)].Clear();
    }
}

void ComponentList::Consume(std::size_t index) {
    // firstHole_ is left alone here, so a Settle in the middle of a Drain need not rewrite from
    // the first drained place; Drain sets it to 0 when it is done.
    entries_[index].component()->*slot_ = kNoSlot;
    entries_[index].Clear();
}

std::size_t ComponentList::FirstAfter(Key key) const {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), key, [](Key k, const Entry& e) { return k < e.key; });
    return static_cast<std::size_t>(it - entries_.begin());
}

// Rewrites the list only from the first place that changed: new objects' components, the usual
// additions, go at the end.
void ComponentList::Settle() {
    // This can shift the waiting entries, whose slots are then stale until the loop below rewrites
    // them.
    std::erase_if(incoming_, [](const Entry& e) { return e.component() == nullptr; });
    if (incoming_.empty() && firstHole_ == SIZE_MAX) return;
    auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    std::stable_sort(incoming_.begin(), incoming_.end(), byKey);
    std::size_t from = firstHole_;
    // With keys 10, 20, 30, 40 and 25 waiting, this gives index 2: only 25, 30 and 40 are written
    // again.
    if (!incoming_.empty()) from = std::min(from, FirstAfter(incoming_.front().key));
    from = std::min(from, entries_.size());
    std::vector<Entry> tail;
    tail.reserve(entries_.size() - from + incoming_.size());
    std::merge(entries_.begin() + static_cast<std::ptrdiff_t>(from), entries_.end(), incoming_.begin(), incoming_.end(),
               std::back_inserter(tail), byKey);
    entries_.resize(from);
    for (const Entry& e : tail) {
        if (!e.component()) continue;
        e.component()->*slot_ = static_cast<int>(entries_.size());
        entries_.push_back(e);
    }
    incoming_.clear();
    firstHole_ = SIZE_MAX;
    // A crowd spawned at once, or a drained list of starts, leaves room for it behind.
    ReleaseSlack(incoming_, 0);
    ReleaseSlack(entries_, entries_.size());
}

std::size_t ComponentList::size() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.component() != nullptr;
    for (const Entry& e : incoming_) n += e.component() != nullptr;
    return n;
}

}  // namespace holdout

#pragma once
// The components of one kind that are enabled right now, in the order they were enabled.
// Drawing and hit testing walk these lists instead of every object of every scene.
// Each enabling gets a stamp larger than every earlier one, so the stamps rise along the list.
// A list kept elsewhere (the world's sorted draws) follows this one by stamps, never touching
// an item that may be gone: those enabled since it last looked are the ones above its last
// stamp, those disabled are the stamps logged since its last count of removals.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace holdout {

template <class T>
class EnabledList {
public:
    static void Add(T* item) {
        State& s = state();
        s.items.push_back(item);
        s.stamps.push_back(++s.lastStamp);
        ++s.changes;
    }
    static void Remove(T* item) {
        State& s = state();
        auto at = std::find(s.items.begin(), s.items.end(), item);
        if (at == s.items.end()) return;
        auto stamp = s.stamps.begin() + (at - s.items.begin());
        if (s.removed.size() == kRemovedKept) {
            s.removed.erase(s.removed.begin(), s.removed.begin() + kRemovedKept / 2);
            s.removedDropped += kRemovedKept / 2;
        }
        s.removed.push_back(*stamp);
        s.stamps.erase(stamp);
        s.items.erase(at);
        ++s.changes;
    }
    static const std::vector<T*>& All() { return state().items; }
    // The stamp each item of All() was enabled with, rising.
    static const std::vector<std::uint64_t>& Stamps() { return state().stamps; }
    // Counts every Add and Remove.
    static std::uint64_t Changes() { return state().changes; }
    static bool Holds(std::uint64_t stamp) {
        const std::vector<std::uint64_t>& stamps = state().stamps;
        return std::binary_search(stamps.begin(), stamps.end(), stamp);
    }
    // How many items were ever removed.
    static std::uint64_t Removals() { return state().removedDropped + state().removed.size(); }
    // The stamps of the removals after the first `seen`, oldest first; nullopt when the log
    // no longer goes back that far.
    static std::optional<std::span<const std::uint64_t>> RemovedSince(std::uint64_t seen) {
        const State& s = state();
        if (seen < s.removedDropped) return std::nullopt;
        return std::span<const std::uint64_t>(s.removed).subspan(static_cast<std::size_t>(seen - s.removedDropped));
    }

private:
    static constexpr std::size_t kRemovedKept = 1024;
    struct State {
        std::vector<T*> items;
        std::vector<std::uint64_t> stamps;
        std::uint64_t lastStamp = 0;
        std::uint64_t changes = 0;
        std::vector<std::uint64_t> removed;  // the latest removals' stamps
        std::uint64_t removedDropped = 0;    // older removals no longer in `removed`
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace holdout

#pragma once
// Components of one scene in the engine's walk order: objects in the order the scene took them,
// then each object's components in the order they were attached. Each component knows its own
// entry (through `slot`), so leaving the list costs nothing; additions wait, unsorted, until the
// next Settle, so a walk in progress never sees them.

#include <cstdint>
#include <vector>

namespace holdout {

class Component;

class ComponentList {
public:
    using Key = std::uint64_t;
    static constexpr int kNoSlot = -1;

    explicit ComponentList(int Component::*slot) : slot_(slot) {}
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    static Key KeyOf(std::uint64_t objectOrder, std::size_t componentIndex) {
        return (objectOrder << 16) | static_cast<Key>(componentIndex);
    }

    // `ownerActive`: whether the component's object is active in the hierarchy now.
    void Add(Component& c, Key key, bool ownerActive);
    void Remove(Component& c);
    // Follows the object's activeInHierarchy, so that ForEachActive passes inactive objects
    // over without a visit.
    void NoteOwnerActive(const Component& c, bool active);
    bool Contains(const Component& c) const { return c.*slot_ != kNoSlot; }
    // Sorts waiting additions in and drops removed entries.
    void Settle();

    // Calls fn on every entry present when the walk began whose object is active in the
    // hierarchy when the walk reaches it, while `ahead` is shown each such entry kAhead places
    // before fn gets it, to fetch what fn will read; the list itself fetches the entries twice as
    // far on, for `ahead`. Walks over a large scene are bound by memory, not by the work per
    // component.
    static constexpr std::size_t kAhead = 8;
    template <class Fn, class Ahead>
    void ForEachActive(Fn fn, Ahead ahead) {
        Settle();
        std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 2 * kAhead < n) __builtin_prefetch(entries_[i + 2 * kAhead].activeComponent());
            if (i + kAhead < n)
                if (const Component* next = entries_[i + kAhead].activeComponent()) ahead(*next);
            if (Component* c = entries_[i].activeComponent()) fn(*c);
        }
    }

    // Takes every entry out, in order, and hands it to fn, until none is left ahead of the last
    // one handed out. Entries added meanwhile behind that one wait for the next call.
    template <class Fn>
    void Drain(Fn fn) {
        bool any = false;
        Key cursor = 0;
        std::size_t i = 0;
        for (;;) {
            if (!incoming_.empty()) {
                Settle();
                i = any ? FirstAfter(cursor) : 0;
            }
            if (i >= entries_.size()) break;
            Entry e = entries_[i];
            if (Component* c = e.component()) {
                cursor = e.key;
                any = true;
                Consume(i);
                fn(*c);
            }
            ++i;
        }
        if (any) firstHole_ = 0;
        Settle();
    }

    std::size_t size() const;

private:
    // The component's address with, in its lowest bit (always clear in an address of one),
    // whether its object is inactive: an entry is two words, and a walk reads the flag with the
    // pointer. A removed entry holds null.
    class Entry {
    public:
        Entry() = default;
        Entry(Key key, Component* c, bool ownerActive) : key(key), bits_(Bits(c, ownerActive)) {}
        Component* component() const { return reinterpret_cast<Component*>(bits_ & ~kInactive); }
        // The component when its object is active in the hierarchy, else null: then the bits
        // are the address itself.
        Component* activeComponent() const {
            return bits_ & kInactive ? nullptr : reinterpret_cast<Component*>(bits_);
        }
        bool ownerActive() const { return !(bits_ & kInactive); }
        void SetOwnerActive(bool active) { bits_ = Bits(component(), active); }
        void Clear() { bits_ = Bits(nullptr, ownerActive()); }

        Key key = 0;

    private:
        static constexpr std::uintptr_t kInactive = 1;
        static std::uintptr_t Bits(Component* c, bool ownerActive) {
            return reinterpret_cast<std::uintptr_t>(c) | (ownerActive ? 0 : kInactive);
        }
        std::uintptr_t bits_ = 0;
    };
    static int IncomingSlot(std::size_t index) { return -2 - static_cast<int>(index); }
    std::size_t FirstAfter(Key key) const;
    // Takes entry `index` out, leaving a hole that the end of the drain clears.
    void Consume(std::size_t index);

    int Component::*slot_;
    std::vector<Entry> entries_;   // sorted by key; removed entries hold null
    std::vector<Entry> incoming_;  // not yet sorted in
    std::size_t firstHole_ = SIZE_MAX;
};

}  // namespace holdout

#include "platform/physics/TriggerEvents.h"

#include <algorithm>
#include <array>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/core/VectorSlack.h"

namespace holdout {
namespace {

// Hooks of every component present when the delivery began; stops once `keepGoing` says so. A
// side noted at its last sync as having no hook is passed over without a visit, while the notes hold.
template <class KeepGoing>
void Notify(Collider2D& self, bool mayHaveHooks, Collider2D& other, bool enter, KeepGoing keepGoing) {
    if (!mayHaveHooks) return;
    GameObject& object = self.gameObject();
    if (!object.hasTriggerHooks()) return;  // spares a visit to each of its components
    const auto& components = object.components();
    std::size_t n = components.size();
    for (std::size_t i = 0; i < n && i < components.size() && keepGoing(); ++i) {
        Component& c = *components[i];
        if (!(c.hooks() & Component::kTriggerHook)) continue;  // its hooks are the empty defaults
        if (enter) {
            c.OnTriggerEnter2D(other);
        } else {
            c.OnTriggerExit2D(other);
        }
    }
}

struct Sides {
    bool low, high;  // whether each side may have a hook
    Sides(const TriggerEvent& e, std::uint64_t hookVersionNoted) {
        bool notesHold = GameObject::triggerHookVersion() == hookVersionNoted;
        low = e.lowHooks || !notesHold;
        high = e.highHooks || !notesHold;
    }
};

void DeliverRecordedEnter(const TriggerEvent& e, ContactTable& contacts, std::uint64_t hookVersion) {
    auto current = [&] { return contacts.Current(e.record, e.generation); };
    if (!current()) return;
    contacts[e.record].told |= ContactTable::kLowTold;
    Notify(*e.low, Sides(e, hookVersion).low, *e.high, true, current);
    if (!current()) return;
    contacts[e.record].told |= ContactTable::kHighTold;
    Notify(*e.high, Sides(e, hookVersion).high, *e.low, true, current);
}

// A held pair stands as long as no pair has ended or changed hands since it was last seen standing.
void DeliverHeldEnter(const TriggerEvent& e, ContactTable& contacts, HeldPairs& held, std::uint64_t hookVersion) {
    std::uint64_t seenAt = 0;
    auto changes = [&] { return held.releases() + contacts.removals(); };
    auto tell = [&](std::uint8_t side) {
        if (!held.Tell(e, side)) return false;
        seenAt = changes();
        return true;
    };
    auto current = [&] { return changes() == seenAt || tell(0); };
    if (!tell(ContactTable::kLowTold)) return;
    Notify(*e.low, Sides(e, hookVersion).low, *e.high, true, current);
    if (!tell(ContactTable::kHighTold)) return;
    Notify(*e.high, Sides(e, hookVersion).high, *e.low, true, current);
}

std::uint64_t Order(std::uint32_t lowId, std::uint32_t highId) { return std::uint64_t{lowId} << 32 | highId; }

void DeliverExit(const TriggerEvent& e, std::uint64_t hookVersion) {
    auto always = [] { return true; };
    if (e.told & ContactTable::kLowTold) Notify(*e.low, Sides(e, hookVersion).low, *e.high, false, always);
    if (e.told & ContactTable::kHighTold) Notify(*e.high, Sides(e, hookVersion).high, *e.low, false, always);
}

}  // namespace

void TriggerEvents::Begin(std::uint32_t slotA, std::uint32_t slotB) {
    const Proxy& a = proxies_[slotA];
    const Proxy& b = proxies_[slotB];
    bool aLow = a.id < b.id;
    std::uint32_t record = contacts_.Add(aLow ? slotA : slotB, aLow ? slotB : slotA);
    const Proxy& low = aLow ? a : b;
    const Proxy& high = aLow ? b : a;
    events_.push_back({true, low.hooks, high.hooks, low.id, high.id, Order(low.id, high.id), low.collider, high.collider,
                       record, contacts_[record].generation, 0, false, 0, 0, 0});
}

void TriggerEvents::BeginHeld(std::uint32_t holder, std::uint32_t other, int bit) {
    const Proxy& h = proxies_[holder];
    const Proxy& o = proxies_[other];
    bool holderLow = h.id < o.id;
    const Proxy& low = holderLow ? h : o;
    const Proxy& high = holderLow ? o : h;
    events_.push_back({true, low.hooks, high.hooks, low.id, high.id, Order(low.id, high.id), low.collider, high.collider,
                       kHeld, 0, 0, holderLow, static_cast<std::uint8_t>(bit), holder, other});
}

void TriggerEvents::EndHeld(std::uint32_t holder, std::uint32_t other, std::uint8_t told) {
    const Proxy& h = proxies_[holder];
    const Proxy& o = proxies_[other];
    const Proxy& low = h.id < o.id ? h : o;
    const Proxy& high = h.id < o.id ? o : h;
    events_.push_back({false, low.hooks, high.hooks, low.id, high.id, Order(low.id, high.id), low.collider, high.collider,
                       kHeld, 0, told, false, 0, 0, 0});
}

void TriggerEvents::End(std::uint32_t record) {
    const ContactTable::Contact& c = contacts_[record];
    const Proxy& low = proxies_[c.low];
    const Proxy& high = proxies_[c.high];
    events_.push_back({false, low.hooks, high.hooks, low.id, high.id, Order(low.id, high.id), low.collider, high.collider,
                       record, 0, c.told, false, 0, 0, 0});
    contacts_.Remove(record);
}

void TriggerEvents::FlushEnds() {
    constexpr std::size_t kAhead = 8;
    const std::size_t n = pendingEnds_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) contacts_.PrefetchRecord(pendingEnds_[i + kAhead]);
        if (i + kAhead / 2 < n) contacts_.PrefetchRemoval(pendingEnds_[i + kAhead / 2]);
        End(pendingEnds_[i]);
    }
    pendingEnds_.clear();
}

namespace {

// Sorts by order, a byte at a time from the lowest, skipping the bytes no key uses (ids are
// seldom large): a few linear passes, where a comparison sort costs far more per event.
void SortByOrder(std::vector<TriggerEvents::Key>& keys, std::vector<TriggerEvents::Key>& scratch) {
    std::uint64_t used = 0;
    for (const auto& k : keys) used |= k.order;
    scratch.resize(keys.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((used >> shift) & 0xFF) == 0) continue;
        std::array<std::uint32_t, 257> starts{};
        for (const auto& k : keys) ++starts[((k.order >> shift) & 0xFF) + 1];
        for (std::size_t d = 1; d < starts.size(); ++d) starts[d] += starts[d - 1];
        for (const auto& k : keys) scratch[starts[(k.order >> shift) & 0xFF]++] = k;
        keys.swap(scratch);
    }
}

}  // namespace

// Exits to the front, then each part by its pair order.
std::vector<TriggerEvent> TriggerEvents::Take() {
    std::vector<TriggerEvent> out;
    out.swap(sorted_);
    out.clear();
    out.reserve(events_.size());
    for (bool enters : {false, true}) {
        keys_.clear();
        for (std::uint32_t i = 0; i < events_.size(); ++i)
            if (events_[i].enter == enters) keys_.push_back({events_[i].order, i});
        SortByOrder(keys_, scratch_);
        for (const Key& k : keys_) out.push_back(events_[k.index]);
    }
    events_.clear();
    ReleaseSlack(events_, out.size());
    ReleaseSlack(keys_, keys_.size());
    ReleaseSlack(scratch_, keys_.size());
    return out;
}

void TriggerEvents::Recycle(std::vector<TriggerEvent> delivered) {
    std::size_t used = delivered.size();
    if (delivered.capacity() > sorted_.capacity()) sorted_.swap(delivered);
    sorted_.clear();
    ReleaseSlack(sorted_, used);
}

void DeliverTriggerEvents(const std::vector<TriggerEvent>& events, ContactTable& contacts, HeldPairs& held,
                          std::uint64_t hookVersion) {
    // The hooks of an event read both colliders and their objects, which sit far apart and have
    // long gone cold: they are fetched some events ahead, the colliders first.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = events.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            __builtin_prefetch(events[i + kAhead].low);
            __builtin_prefetch(events[i + kAhead].high);
        }
        if (i + kAhead / 2 < n) {
            events[i + kAhead / 2].low->gameObject().PrefetchHead();
            events[i + kAhead / 2].high->gameObject().PrefetchHead();
        }
        const TriggerEvent& e = events[i];
        if (e.enter && e.record == TriggerEvents::kHeld) {
            DeliverHeldEnter(e, contacts, held, hookVersion);
        } else if (e.enter) {
            DeliverRecordedEnter(e, contacts, hookVersion);
        } else {
            DeliverExit(e, hookVersion);
        }
    }
}

}  // namespace holdout

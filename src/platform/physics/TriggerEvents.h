#pragma once
// The enters and exits of one physics step (or of one collider leaving), committed to the
// contact table when they are noted and delivered afterwards in a fixed order:
//   all exits before all enters; each in order of the lower collider id, then the higher;
//   for each pair, every component of the lower-id collider's object (in component order),
//   then every component of the other's.

#include <cstdint>
#include <vector>

#include "platform/physics/ContactTable.h"
#include "platform/physics/HeldPairs.h"
#include "platform/physics/ProxyTable.h"

namespace holdout {

class Collider2D;

struct TriggerEvent {
    bool enter;
    bool lowHooks, highHooks;  // each side's note of hasTriggerHooks, from its proxy
    std::uint32_t lowId;
    std::uint32_t highId;
    std::uint64_t order;  // lowId, then highId: the delivery order among enters or among exits
    Collider2D* low;
    Collider2D* high;
    std::uint32_t record;  // enter of a recorded pair: the new contact, delivered only while current
    std::uint32_t generation;
    std::uint8_t told;  // exit: the sides that had been told of the enter
    // Enter of a held pair (record kNone): the holder's slot, the other's, and the holder's bit.
    bool holderIsLow;
    std::uint8_t bit;
    std::uint32_t holder;
    std::uint32_t other;
};

class TriggerEvents {
public:
    struct Key {  // an event's place in the delivery order
        std::uint64_t order;
        std::uint32_t index;
    };
    static constexpr std::uint32_t kHeld = ContactTable::kNone;  // the record of a held pair's enter

    TriggerEvents(ProxyTable& proxies, ContactTable& contacts) : proxies_(proxies), contacts_(contacts) {}

    // A new pair: recorded now, reported at delivery.
    void Begin(std::uint32_t slotA, std::uint32_t slotB);
    // A new pair that `holder` keeps as `bit` (see HeldPairs), and one it kept that ended.
    void BeginHeld(std::uint32_t holder, std::uint32_t other, int bit);
    void EndHeld(std::uint32_t holder, std::uint32_t other, std::uint8_t told);
    // A pair that ended: dropped now, reported at delivery to the sides that knew of it.
    void End(std::uint32_t record);
    // The same, done with the others at FlushEnds; the records' memory is fetched ahead there.
    // Only for pairs that nothing looks up before the flush.
    void EndLater(std::uint32_t record) { pendingEnds_.push_back(record); }
    void FlushEnds();

    // Sorts into the delivery order and hands the list over, leaving this one empty.
    std::vector<TriggerEvent> Take();
    // Hands a delivered list back, so that the next step fills its storage again.
    void Recycle(std::vector<TriggerEvent> delivered);
    bool empty() const { return events_.empty(); }

private:
    ProxyTable& proxies_;
    ContactTable& contacts_;
    std::vector<TriggerEvent> events_;
    std::vector<Key> keys_, scratch_;      // scratch of Take
    std::vector<TriggerEvent> sorted_;     // storage that Take hands out and Recycle takes back
    std::vector<std::uint32_t> pendingEnds_;
};

// Calls the hooks for each event. Hooks may deactivate or destroy objects, or add colliders:
// a pair that ended meanwhile gets no enter, and a side not yet told of an enter gets no exit.
// `hookVersion`: GameObject::triggerHookVersion() when the proxies' hook notes were taken.
void DeliverTriggerEvents(const std::vector<TriggerEvent>& events, ContactTable& contacts, HeldPairs& held,
                          std::uint64_t hookVersion);

}  // namespace holdout

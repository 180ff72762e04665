/*
 * Gives each game object a slot and reuses freed slots, last freed first. Unregister moves the
 * slot's generation on, so old handles do not match the next object placed there. Register copies
 * the table's address and size into the statics that the inline Resolve reads.
 */
#include "platform/core/ObjectRef.h"

#include <cassert>
#include <vector>

namespace holdout {
namespace {

using Slot = ObjectRegistry::Slot;

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so {0, 0} is never live
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

// Never destroyed: the inline look-up keeps reading it while other statics go at exit.
Table& table() {
    static Table& t = *new Table;
    return t;
}

}  // namespace

ObjectHandle ObjectRegistry::Register(GameObject* object) {
    Table& t = table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
        // Growth may move the storage, so the inline look-up's copy is renewed here; reusing a
        // slot moves nothing.
        slots_ = t.slots.data();
        slotCount_ = static_cast<std::uint32_t>(t.slots.size());
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    Table& t = table();
    assert(Resolve(handle) != nullptr);
    Slot& slot = t.slots[handle.index];
    slot.object = nullptr;
    ++slot.generation;
    // After 4294967295 the count wraps to 0, which never names a live object.
    if (slot.generation == 0) slot.generation = 1;
    t.free.push_back(handle.index);
    --t.live;
}

std::size_t ObjectRegistry::LiveCount() { return table().live; }

}  // namespace holdout

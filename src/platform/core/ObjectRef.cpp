#include "platform/core/ObjectRef.h"

#include <cassert>
#include <vector>

namespace holdout {
namespace {

struct Slot {
    GameObject* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so {0, 0} is never live
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

Table& table() {
    static Table t;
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
    if (slot.generation == 0) slot.generation = 1;
    t.free.push_back(handle.index);
    --t.live;
}

GameObject* ObjectRegistry::Resolve(ObjectHandle handle) {
    const Table& t = table();
    if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return table().live; }

}  // namespace holdout

#pragma once
// A multicast delegate: handlers can be added and removed at any time, also while it is raised.

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/ObjectRef.h"

namespace holdout {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    // `owner` names who added it, for RemoveFirstOf.
    Id Add(Handler handler, const void* owner = nullptr) { return Append(std::move(handler), owner, {}); }
    // A handler that lives no longer than `owner`'s object: once that is gone the handler is
    // skipped, and dropped at the next raise or add. `owner` also names it for RemoveFirstOf.
    template <class T>
    Id Add(Handler handler, const Ref<T>& owner) {
        return Append(std::move(handler), owner.Get(), owner.handle());
    }
    void Remove(Id id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes the earliest handler `owner` added, if any.
    void RemoveFirstOf(const void* owner) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->owner == owner) {
                handlers_.erase(it);
                return;
            }
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }

    // Handlers added while raising wait for the next raise; removed ones are skipped.
    // A handler may end this event's life, so nothing here reads it after the last handler.
    void operator()(Args... args) const {
        PruneOrphans();
        auto snapshot = handlers_;
        for (const Entry& e : snapshot) {
            if (OwnerAlive(e) && Contains(e.id)) e.handler(args...);
        }
    }

private:
    struct Entry {
        Id id;
        ObjectHandle lifetime;  // the owner's object; empty for handlers without one
        const void* owner;
        Handler handler;
    };
    Id Append(Handler handler, const void* owner, ObjectHandle lifetime) {
        PruneOrphans();
        Id id = nextId_++;
        owned_ = owned_ || lifetime != ObjectHandle{};
        handlers_.push_back({id, lifetime, owner, std::move(handler)});
        return id;
    }
    static bool OwnerAlive(const Entry& e) {
        return e.lifetime == ObjectHandle{} || ObjectRegistry::Resolve(e.lifetime) != nullptr;
    }
    void PruneOrphans() const {
        if (owned_) std::erase_if(handlers_, [](const Entry& e) { return !OwnerAlive(e); });
    }
    bool Contains(Id id) const {
        for (const Entry& e : handlers_)
            if (e.id == id) return true;
        return false;
    }
    mutable std::vector<Entry> handlers_;  // raising drops the handlers whose owner has gone
    Id nextId_ = 1;
    bool owned_ = false;  // some handler was added with an owner: only then is there anything to drop
};

}  // namespace holdout

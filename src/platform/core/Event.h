#pragma once
// A multicast delegate: handlers can be added and removed at any time, also while it is raised.

#include <functional>
#include <utility>
#include <vector>

namespace holdout {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    // `owner` names who added it, for RemoveFirstOf.
    Id Add(Handler handler, const void* owner = nullptr) {
        Id id = nextId_++;
        handlers_.push_back({id, owner, std::move(handler)});
        return id;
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
    void operator()(Args... args) const {
        auto snapshot = handlers_;
        for (const Entry& e : snapshot) {
            if (Contains(e.id)) e.handler(args...);
        }
    }

private:
    struct Entry {
        Id id;
        const void* owner;
        Handler handler;
    };
    bool Contains(Id id) const {
        for (const Entry& e : handlers_)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> handlers_;
    Id nextId_ = 1;
};

}  // namespace holdout

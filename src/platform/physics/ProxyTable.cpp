#include "platform/physics/ProxyTable.h"

#include "platform/physics/Collider2D.h"

namespace holdout {

std::uint32_t ProxyTable::Add(Collider2D& collider) {
    std::uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(proxies_.size());
        // A quarter more at a time, not twice as many: a swarm's proxies are three cache lines
        // each, and registering is rare beside the steps that read them.
        if (proxies_.size() == proxies_.capacity()) proxies_.reserve(proxies_.size() + proxies_.size() / 4 + 64);
        proxies_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    Proxy& p = proxies_[slot];
    p = Proxy{};
    p.collider = &collider;
    p.object = &collider.gameObject();
    p.id = collider.id();
    return slot;
}

void ProxyTable::Remove(std::uint32_t slot) {
    proxies_[slot].collider = nullptr;
    free_.push_back(slot);
}

}  // namespace holdout

#include "platform/physics/ProxyTable.h"

#include "platform/physics/Collider2D.h"

namespace holdout {

std::uint32_t ProxyTable::Add(Collider2D& collider) {
    std::uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(proxies_.size());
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

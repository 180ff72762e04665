#include "paysandbox/sandbox/ChargeServerRoutes.h"

namespace holdout::paysandbox {

const ChargeHandler* ChargeServerRoutes::Find(const std::string& api) const {
    if (auto found = exact_.find(api); found != exact_.end()) return &found->second;
    const ChargeHandler* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, handler] : prefixes_) {
        if (api.rfind(prefix, 0) == 0 && prefix.size() >= bestLength) {
            best = &handler;
            bestLength = prefix.size();
        }
    }
    return best;
}

}  // namespace holdout::paysandbox

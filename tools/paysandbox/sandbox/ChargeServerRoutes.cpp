/*
 * Picks the handler entry for an API path, with an exact entry beating any prefix.
 */
#include "paysandbox/sandbox/ChargeServerRoutes.h"

namespace holdout::paysandbox {

const ChargeRoute* ChargeServerRoutes::Find(const std::string& api) const {
    if (auto found = exact_.find(api); found != exact_.end()) return &found->second;
    const ChargeRoute* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, route] : prefixes_) {
        // Matches at the start of the path only. Because of >=, an empty prefix also matches and
        // serves as the fallback for paths nothing longer covers.
        if (api.rfind(prefix, 0) == 0 && prefix.size() >= bestLength) {
            best = &route;
            bestLength = prefix.size();
        }
    }
    return best;
}

}  // namespace holdout::paysandbox

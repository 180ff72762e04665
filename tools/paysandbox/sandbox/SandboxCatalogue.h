#pragma once
// The packs the charge server's mall lists, and the price of a charge id. The game has its own
// copy of this catalogue; the sandbox only needs plausible rows.

#include <nlohmann/json.hpp>

#include <string>

namespace holdout::paysandbox {

struct SandboxCatalogue {
    // The mall's "list": every pack as a commodity record.
    static nlohmann::ordered_json Commodities();
    // The price in US dollars of a pack; unknown ids cost the fallback 5.
    static double Price(int chargeId);
    static std::string PriceText(int chargeId);
};

}  // namespace holdout::paysandbox

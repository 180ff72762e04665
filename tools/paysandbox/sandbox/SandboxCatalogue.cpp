/*
 * Serves a constant table of packs in two ways: as the JSON list of commodities and as the price
 * of one charge id. PriceText formats what Price finds, so both follow the same fallback.
 */
#include "paysandbox/sandbox/SandboxCatalogue.h"

#include <array>
#include <cstdio>

namespace holdout::paysandbox {
namespace {

struct Pack {
    int id;
    double amount;
    double count;  // coins or gems credited
    const char* productId;
};

// Coins come first, as ids 1 to 6, and gems follow. Commodities derives "type" from that boundary,
// and its first record, which RelayQuery recommends, is the first row here.
constexpr std::array<Pack, 13> kPacks{{
    {1, 5, 5000, "5000COINS"},     {2, 10, 12000, "12000COINS"},   {3, 20, 30000, "30000COINS"},
    {4, 50, 70000, "70000COINS"},  {5, 100, 150000, "150000COINS"}, {6, 200, 400000, "400000COINS"},
    {7, 5, 500, "50GEMS"},         {8, 10, 1000, "150GEMS"},       {9, 20, 2000, "400GEMS"},
    {10, 50, 5000, "1000GEMS"},    {11, 100, 10000, "2200GEMS"},   {12, 200, 20000, "5500GEMS"},
    {13, 500, 50000, "6500GEMS"},
}};
constexpr double kFallbackPrice = 5;

}  // namespace

nlohmann::ordered_json SandboxCatalogue::Commodities() {
    auto list = nlohmann::ordered_json::array();
    for (const Pack& pack : kPacks)
        list.push_back({{"id", pack.id},
                        {"type", pack.id <= 6 ? "coins" : "gems"},
                        {"amount", pack.amount},
                        {"extra_items", {{"2", pack.count}}},
                        {"posision", pack.id},
                        {"productId", pack.productId},
                        {"extra_recommend", 0}});
    return list;
}

// Never fails: id 4 costs 50, while 0 or 14 costs kFallbackPrice.
double SandboxCatalogue::Price(int chargeId) {
    for (const Pack& pack : kPacks)
        if (pack.id == chargeId) return pack.amount;
    return kFallbackPrice;
}

// Two decimals at all times: pack 13 gives "500.00".
std::string SandboxCatalogue::PriceText(int chargeId) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", Price(chargeId));
    return text;
}

}  // namespace holdout::paysandbox

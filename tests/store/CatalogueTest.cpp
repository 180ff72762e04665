// The fixed pack catalogue: what each product name pays for and what its charge credits.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "store/AllServicesControls.h"
#include "store/CoinText.h"
#include "store/InAppPurchasing.h"

namespace holdout {
namespace {

// Checks a hand-written table of thirteen packs against the two lookups that turn a product name
// into a sale: the commodity that goes to payment, and the credit due once it is paid. The table
// is walked by index beside the real catalogue, so order counts as well as content. A name outside
// the table still gets a commodity but no credit. The formatter for coin texts is checked on its
// own.
struct Pack {
    const char* name;
    int id;
    double price;
    int amount;          // extra item "2"
    const char* credits;  // balance credited with `amount`
};

constexpr Pack kPacks[] = {
    {"5000COINS", 1, 5, 5000, "Money"},       {"12000COINS", 2, 10, 12000, "Money"},
    {"30000COINS", 3, 20, 30000, "Money"},    {"70000COINS", 4, 50, 70000, "Money"},
    {"150000COINS", 5, 100, 150000, "Money"}, {"400000COINS", 6, 200, 400000, "Money"},
    {"50GEMS", 7, 5, 500, "Gems"},            {"150GEMS", 8, 10, 1000, "Gems"},
    {"400GEMS", 9, 20, 2000, "Gems"},         {"1000GEMS", 10, 50, 5000, "Gems"},
    {"2200GEMS", 11, 100, 10000, "Gems"},     {"5500GEMS", 12, 200, 20000, "Gems"},
    {"6500GEMS", 13, 500, 50000, "Gems"},
};

// Here c.amount is the price, while the coins or gems stand in extra item "2" and come back from
// RewardDiamond(). For 12000COINS that means id and posision 2, amount 10 and 12000 in both other
// places.
void ExpectCommodity(const Commodity& c, int id, double price, int amount, const std::string& productId) {
    EXPECT_EQ(c.id, id);
    EXPECT_EQ(c.posision, id);
    EXPECT_EQ(c.amount, price);
    EXPECT_EQ(c.extra_items, (std::map<std::string, double>{{"2", amount}}));
    EXPECT_EQ(c.RewardDiamond(), amount);
    EXPECT_EQ(c.productId, productId);
    EXPECT_EQ(c.type, "");
    EXPECT_FALSE(c.first_buy.has_value());
    EXPECT_EQ(c.extra_recommend, 0);
}

TEST(Catalogue, EveryPackBuildsItsCommodityAndCreditsItsBalance) {
    // Fatal on a mismatch, because the loop indexes the catalogue with this table's size.
    ASSERT_EQ(InAppPurchasing::productDataDict().size(), std::size(kPacks));
    for (std::size_t i = 0; i < std::size(kPacks); ++i) {
        const Pack& pack = kPacks[i];
        SCOPED_TRACE(pack.name);
        EXPECT_EQ(InAppPurchasing::productDataDict()[i].productId, pack.name) << "catalogue order";
        ExpectCommodity(InAppPurchasing::CommodityOf(pack.name), pack.id, pack.price, pack.amount, pack.name);
        std::optional<AllServicesControls::PackCredit> credit = AllServicesControls::CreditOf(pack.name);
        ASSERT_TRUE(credit.has_value());
        EXPECT_EQ(credit->key, pack.credits);
        EXPECT_EQ(credit->amount, pack.amount);
    }
}

TEST(Catalogue, AnUnknownNameIsSoldAtFiveDollarsAndCreditsNothing) {
    ExpectCommodity(InAppPurchasing::CommodityOf("GOLDENGUN"), 100, 5, 500, "GOLDENGUN");
    // Names match exactly: lower case or one trailing space is enough to lose the credit.
    for (const char* productId : {"GOLDENGUN", "", "5000coins", "50GEMS "})
        EXPECT_FALSE(AllServicesControls::CreditOf(productId).has_value()) << '"' << productId << '"';
}

TEST(Catalogue, CoinTextGroupsThousandsWithCommas) {
    struct Case {
        long long coins;
        const char* text;
    };
    // 999 and 1000 sit on either side of the first comma. LLONG_MIN has no positive counterpart,
    // so negating it before formatting would overflow.
    for (Case c : {Case{1234567, "1,234,567"}, Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{400000, "400,000"},
                   Case{-1234, "-1,234"}, Case{LLONG_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(CoinText(c.coins), c.text) << c.coins;
}

}  // namespace
}  // namespace holdout

#pragma once
// One pack of the store's fixed catalogue, as InAppPurchasing turns it into a Commodity.

#include <string>

namespace holdout {

struct ProductData {
    int index = 0;      // catalogue position 1 to 13: the commodity's id and posision
    int coinCount = 0;  // coins or gems the pack is worth: the commodity's extra item "2"
    double amount = 0;  // price in US dollars
    std::string productId;  // the product name; decides the credit
};

}  // namespace holdout

#pragma once
// What is being paid for: a pack from the catalogue, carried unchanged through the payment flow
// and handed back in its outcome. Its member names are the charge server's JSON keys.

#include <map>
#include <optional>
#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct Commodity {
    bool IsFirstBuy() const { return first_buy.value_or(0) > 0; }
    bool UseChannelRecommend() const { return extra_recommend > 0; }
    double RewardCash() const { return Extra("1"); }
    double RewardDiamond() const { return Extra("2"); }  // the pack's amount of coins or gems
    double StartTime() const { return Extra("start_time"); }
    int PackId() const { return static_cast<int>(Extra("pack_id")); }
    int CardNum() const { return static_cast<int>(Extra("card_number")); }

    int id = 0;  // sent to the servers as the charge id
    std::string type;
    double amount = 0;  // price in US dollars
    std::optional<std::map<std::string, double>> extra_items;
    int posision = 0;  // display position; the key is spelt this way on the wire
    std::optional<int> first_buy;
    std::string productId;  // catalogue product name; decides the credit
    int extra_recommend = 0;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("id", self.id);
        io("type", self.type);
        io("amount", self.amount);
        io("extra_items", self.extra_items);
        io("posision", self.posision);
        io("first_buy", self.first_buy);
        io("productId", self.productId);
        io("extra_recommend", self.extra_recommend);
    }

private:
    double Extra(const std::string& key) const {
        if (!extra_items) return 0;
        auto it = extra_items->find(key);
        return it == extra_items->end() ? 0 : it->second;
    }
};
HOLDOUT_JSON_RECORD(Commodity)

}  // namespace holdout

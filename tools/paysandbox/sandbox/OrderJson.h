#pragma once
// Pieces of reply "data" that several handlers share.

#include <nlohmann/json.hpp>

#include "paysandbox/sandbox/Order.h"

namespace holdout::paysandbox {

using OrderedJson = nlohmann::ordered_json;

OrderedJson MonitorJson();
OrderedJson BalanceJson(double money);
OrderedJson AdjustJson();
// The pay center's order record, as an order query answers it.
OrderedJson QueriedOrderJson(const Order& order);
int StatusNumber(const Order& order);

}  // namespace holdout::paysandbox

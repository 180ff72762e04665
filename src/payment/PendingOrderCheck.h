#pragma once
// At start-up, asks once about every order the journal still holds open (the game stopped, or
// the answer never came, before its outcome was known): a paid one is credited, one that was not
// is closed, one that cannot be asked about now stays open for the next start. One question at a
// time: each server path has one request in flight at most.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/store/PurchaseJournal.h"

namespace holdout {

struct Commodity;

class PendingOrderCheck final : public Component {
public:
    using CommodityOf = std::function<Commodity(const std::string& productId)>;

    void Start() override;

    // What the order's product is, for the purchase entry that credits it.
    CommodityOf commodityOf;
    // How long to wait for one answer (real seconds) before going on to the next order.
    float answerTimeout = 180;
    // Orders settled by this check, for tests and the log.
    int credited = 0, closed = 0;
    bool finished = false;

private:
    Routine CheckAll(std::vector<JournalOrder> open);
    void Ask(const JournalOrder& order, std::function<void()> answered);
    void Settle(const JournalOrder& order, bool paid);
};

}  // namespace holdout

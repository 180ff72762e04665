/*
 * Settles the orders left open by an earlier run. Start takes the ledger's pending list once, and
 * a routine walks it order by order. Ask picks the server by the order's path; its callback sets
 * the flag the routine polls and hands a usable answer to Settle, which closes or credits the
 * order. A failed reply settles nothing, so the order stays open.
 */
#include "payment/PendingOrderCheck.h"

#include <memory>

#include "common/DebugLog.h"
#include "net/gameserver/ChargeWebviewCommitRequest.h"
#include "net/gameserver/Commodity.h"
#include "net/gameserver/GameServerClient.h"
#include "net/paycenter/PayCenterClient.h"
#include "net/paycenter/QueryOrderRequest.h"
#include "net/paycenter/QueryOrderResponse.h"
#include "payment/ChargeLedger.h"

namespace holdout {
namespace {

void Note(const JournalOrder& order, const std::string& what) {
    DebugLog::Log(std::string(DebugLog::Deposit) + "open order " + order.orderId + " (" + order.productId + "): " +
                  what + std::string(DebugLog::End));
}

}  // namespace

// The orders open when the game started; those the player starts from now on are not ours.
void PendingOrderCheck::Start() { StartRoutine(CheckAll(ChargeLedger::Pending())); }

// The list is taken by value so that the routine owns it: it is still read after Start has
// returned, when a reference would dangle.
Routine PendingOrderCheck::CheckAll(std::vector<JournalOrder> open) {
    co_await NextFrame{};  // the server clients take their addresses when they start
    for (const JournalOrder& order : open) {
        // The flag is shared because an answer may come after the timeout, when the loop has moved
        // on and its own variables are gone. Such a late answer still settles its order.
        auto answered = std::make_shared<bool>(false);
        Ask(order, [answered] { *answered = true; });
        float waited = 0;
        // Polled in steps of 0.25, so the default timeout of 180 allows 720 waits.
        while (!*answered && waited < answerTimeout) {
            co_await WaitForSecondsRealtime{0.25f};
            waited += 0.25f;
        }
        if (!*answered) Note(order, "no answer; asked again at the next start");
    }
    finished = true;
}

// No page was shown before the pay center named the order: it cannot have been paid.
void PendingOrderCheck::Ask(const JournalOrder& order, std::function<void()> answered) {
    Ref<PendingOrderCheck> self(this);
    if (order.path == ChargeLedger::kPayCenter || order.path == ChargeLedger::kCreditCard) {
        if (order.orderNo.empty()) {
            Settle(order, false);
            return answered();
        }
        PayCenterClient::Get(std::make_unique<QueryOrderRequest>(
            [self, order, answered](const std::string& text) {
                // Called before the reply is examined, so that an early return below cannot leave
                // the routine waiting for the full timeout.
                answered();
                auto answer = PayCenterResponse::ToObject<QueryOrderResponse>(text);
                if (answer.IsFailed()) return Note(order, "not answered; asked again at the next start");
                if (PendingOrderCheck* check = self.Get())
                    check->Settle(order, answer.data.State() == QueryOrderState::PaySuccess);
            },
            order.orderNo));
        return;
    }
    if (order.path == ChargeLedger::kChargeServer) {
        GameServerClient::Post(std::make_unique<ChargeWebviewCommitRequest>(
            [self, order, answered](const Response& reply) {
                answered();
                const auto* commit = dynamic_cast<const ChargeWebviewCommitResponse*>(&reply);
                if (reply.code != 0 || !commit) return Note(order, "not answered; asked again at the next start");
                if (PendingOrderCheck* check = self.Get())
                    check->Settle(order, commit->data.status == static_cast<int>(QueryOrderState::PaySuccess));
            },
            order.orderId, "", ""));
        return;
    }
    Note(order, "unknown payment path '" + order.path + "'; left open");
    answered();
}

void PendingOrderCheck::Settle(const JournalOrder& order, bool paid) {
    if (!paid) {
        ChargeLedger::Close(order.orderId);
        ++closed;
        return Note(order, "not paid; closed");
    }
    // Without a lookup function, or with one that does not know the product, the journal's product
    // id is filled in so that the credit still names what was bought.
    Commodity commodity = commodityOf ? commodityOf(order.productId) : Commodity{};
    if (commodity.productId.empty()) commodity.productId = order.productId;
    ChargeLedger::Succeed(order.orderId, commodity);
    ++credited;
    Note(order, "paid; credited");
}

}  // namespace holdout

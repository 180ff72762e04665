/*
 * Puts the purchase journal between the payment screens and FunctionDefine. An order is opened as
 * pending, and each later report first asks the journal whether it still counts before any
 * listener hears of it. Changes that settle an order are flushed with a wait.
 */
#include "payment/ChargeLedger.h"

#include <ctime>

#include "common/DebugLog.h"
#include "net/gameserver/Commodity.h"
#include "payment/FunctionDefine.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {

PurchaseJournal& Journal() { return ProfileStore::Current().journal(); }

bool IsPending(const std::string& orderId) {
    std::optional<JournalOrder> order = Journal().Find(orderId);
    // An order the journal does not know counts as not pending, so a failure reported for it is
    // ignored too.
    return order && order->state == JournalState::Pending;
}

void Ignored(const std::string& orderId, const char* outcome) {
    DebugLog::LogWarning(std::string(DebugLog::DepositWarning) + "order " + orderId + " is settled already; " +
                         outcome + " ignored" + std::string(DebugLog::End));
}

}  // namespace

bool ChargeLedger::Open(const std::string& orderId, const std::string& productId, const std::string& path,
                        const std::string& orderNo) {
    // The fields are filled by position, and the order number comes second here although it is the
    // last parameter of Open.
    JournalOrder order{orderId, orderNo, productId, path, JournalState::Pending, static_cast<long long>(std::time(nullptr))};
    return Journal().Record(order);
}

void ChargeLedger::NoteOrderNo(const std::string& orderId, const std::string& orderNo) {
    Journal().SetOrderNo(orderId, orderNo);
}

void ChargeLedger::Succeed(const std::string& orderId, const Commodity& commodity) {
    // The mark is the gate against double credit: it is set before the listeners run, so a
    // repeated report gets false and leaves here.
    if (!Journal().MarkCredited(orderId)) return Ignored(orderId, "success");
    if (FunctionDefine* define = FunctionDefine::Instance()) define->OnChargeSucc(commodity);
    ProfileStore::FlushAndWait();  // the mark, with the balance the listeners wrote
}

void ChargeLedger::Fail(const std::string& orderId, const Commodity& commodity, int errorCode,
                        const std::string& errorMsg, bool isCallBack, bool final) {
    if (!IsPending(orderId)) return Ignored(orderId, "failure");
    // Without `final` the order stays pending, so a later success can still be credited and a
    // later failure is reported again.
    if (final) {
        Journal().MarkFailed(orderId);
        ProfileStore::FlushAndWait();
    }
    if (FunctionDefine* define = FunctionDefine::Instance()) define->OnChargeFailed(commodity, errorCode, errorMsg, isCallBack);
}

void ChargeLedger::Close(const std::string& orderId) {
    if (Journal().MarkFailed(orderId)) ProfileStore::FlushAndWait();
}

std::vector<JournalOrder> ChargeLedger::Pending() { return Journal().Pending(); }

std::vector<JournalOrder> ChargeLedger::All() { return Journal().All(); }

}  // namespace holdout

#pragma once
// Every order the player may pay, kept in the profile's purchase journal from before its page
// opens until its outcome is known, so that a pack is credited exactly once: a success reported
// twice, or after a failure, reaches the purchase entry once or not at all, and an order whose
// outcome was lost (the game stopped, the reply never came) is asked about at the next start.
//
// A success marks the order credited and then tells FunctionDefine, whose listeners write the
// balance and flush the profile: mark and balance are saved in the same transaction, and the
// ledger waits until they are on the disk before the payment screens go on. A settled outcome is
// on the disk before anything else happens, so it is never asked about again after a crash.

#include <string>
#include <vector>

#include "net/paycenter/QueryOrderState.h"
#include "platform/store/PurchaseJournal.h"

namespace holdout {

struct Commodity;

// States after which a pay-center order will never be paid.
constexpr bool IsFinalOrderState(QueryOrderState state) {
    return state == QueryOrderState::PayFailed || state == QueryOrderState::PayCancel ||
           state == QueryOrderState::PayBacking || state == QueryOrderState::PayBacked;
}

class ChargeLedger {
public:
    // How an order is paid and asked about again.
    static constexpr const char* kPayCenter = "PayC";
    static constexpr const char* kChargeServer = "BS";
    // A card payment: launched at the pay center and asked about there, whatever the PayPal path.
    static constexpr const char* kCreditCard = "card";

    // False (and the reason in the log) when the order could not be recorded: it must not be paid.
    static bool Open(const std::string& orderId, const std::string& productId, const std::string& path,
                     const std::string& orderNo = "");
    static void NoteOrderNo(const std::string& orderId, const std::string& orderNo);

    // Reports a confirmed payment through FunctionDefine unless the order was settled already.
    static void Succeed(const std::string& orderId, const Commodity& commodity);
    // Reports a failure through FunctionDefine. `final` closes the order: the server said it will
    // never be paid; otherwise it stays open and is asked about again at the next start.
    static void Fail(const std::string& orderId, const Commodity& commodity, int errorCode, const std::string& errorMsg,
                     bool isCallBack, bool final);
    // Closes an order no page was ever shown for, without telling anyone.
    static void Close(const std::string& orderId);

    static std::vector<JournalOrder> Pending();
    static std::vector<JournalOrder> All();
};

}  // namespace holdout

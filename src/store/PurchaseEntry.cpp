/*
 * Gives callers one purchase entry to buy through: the installed one, or else a shared fallback
 * that only records the requested name and shows a notice.
 */
#include "store/PurchaseEntry.h"

#include "common/HelperFuncs.h"

namespace holdout {
namespace {

PurchaseEntry* installed = nullptr;

}  // namespace

PurchaseEntry& PurchaseEntry::Current() { return installed ? *installed : StandInPurchaseEntry::Shared(); }

// Null brings the fallback back.
void PurchaseEntry::Install(PurchaseEntry* entry) { installed = entry; }

StandInPurchaseEntry& StandInPurchaseEntry::Shared() {
    static StandInPurchaseEntry standIn;
    return standIn;
}

void StandInPurchaseEntry::Purchase(std::string_view productName) {
    requested_.emplace_back(productName);
    HelperFuncs::ShowNotification(kNotice);
}

}  // namespace holdout

#include "store/InAppPurchasing.h"

#include "common/DebugLog.h"
#include "payment/DepositInfoUI.h"
#include "payment/FunctionDefine.h"
#include "platform/core/GameObject.h"

namespace holdout {
namespace {

constexpr std::string_view kChargeFailed = "charge failed";

// A name outside the catalogue still opens the deposit screen at $5; its charge credits nothing.
ProductData FallbackRow(std::string_view productName) { return {100, 500, 5, std::string(productName)}; }

}  // namespace

const std::vector<ProductData>& InAppPurchasing::productDataDict() {
    // The gem names are identifiers, not amounts: "50GEMS" is worth 500 gems.
    static const std::vector<ProductData> rows{
        {1, 5000, 5, "5000COINS"},      {2, 12000, 10, "12000COINS"},   {3, 30000, 20, "30000COINS"},
        {4, 70000, 50, "70000COINS"},   {5, 150000, 100, "150000COINS"}, {6, 400000, 200, "400000COINS"},
        {7, 500, 5, "50GEMS"},          {8, 1000, 10, "150GEMS"},       {9, 2000, 20, "400GEMS"},
        {10, 5000, 50, "1000GEMS"},     {11, 10000, 100, "2200GEMS"},   {12, 20000, 200, "5500GEMS"},
        {13, 50000, 500, "6500GEMS"},
    };
    return rows;
}

ProductData InAppPurchasing::ProductOf(std::string_view productName) {
    for (const ProductData& row : productDataDict())
        if (row.productId == productName) return row;
    return FallbackRow(productName);
}

Commodity InAppPurchasing::CommodityOf(std::string_view productName) {
    ProductData row = ProductOf(productName);
    Commodity commodity;
    commodity.id = row.index;
    commodity.amount = row.amount;
    commodity.extra_items = std::map<std::string, double>{{"2", static_cast<double>(row.coinCount)}};
    commodity.posision = row.index;
    commodity.productId = row.productId;
    return commodity;
}

// A second purchase entry takes part in nothing: disabled, it never starts or registers.
void InAppPurchasing::Awake() {
    if (instance_.Alive()) {
        SetEnabled(false);
        return;
    }
    instance_.Reset(this);
}

void InAppPurchasing::Start() {
    if (FunctionDefine* payment = FunctionDefine::Instance()) {
        Register(*payment);
    } else {
        DebugLog::LogWarning("InAppPurchasing: no payment configuration yet; charge outcomes wait for the first purchase");
    }
}

void InAppPurchasing::OnDestroy() {
    if (instance_.Get() != this) return;
    Unregister();
    instance_.Reset();
}

void InAppPurchasing::Register(FunctionDefine& payment) {
    Unregister();
    Ref<InAppPurchasing> self(this);
    payment.chargeSuccessCallBackParams1.Add([this](const Commodity& c) { OnChargeSuccess(c); }, self);
    payment.chargeFailCallBackParams1.Add([this](const Commodity& c) { OnChargeFailed(c); }, self);
    registeredWith_.Reset(&payment);
}

void InAppPurchasing::Unregister() {
    if (FunctionDefine* payment = registeredWith_.Get()) {
        payment->chargeSuccessCallBackParams1.RemoveFirstOf(this);
        payment->chargeFailCallBackParams1.RemoveFirstOf(this);
    }
    registeredWith_.Reset();
}

// Nothing is sent or credited here: the deposit screen keeps the commodity until the charge ends.
void InAppPurchasing::Purchase(std::string_view productName) {
    // A payment configuration made after this started must still hear back, or a paid pack
    // would never be credited.
    FunctionDefine* payment = FunctionDefine::Instance();
    if (payment && registeredWith_.Get() != payment) Register(*payment);
    DepositInfoUI* deposit = DepositInfoUI::Instance();
    if (!deposit) {
        DebugLog::LogError(std::string("InAppPurchasing: no deposit screen; cannot buy ").append(productName));
        return;
    }
    deposit->Show(CommodityOf(productName));
}

void InAppPurchasing::OnChargeSuccess(const Commodity& commodity) {
    DebugLog::Log("OnChargeSuccess productId = " + commodity.productId);
    PurchaseCompleted(commodity);
}

void InAppPurchasing::OnChargeFailed(const Commodity& commodity) {
    DebugLog::Log("OnChargeFailed productId = " + commodity.productId);
    PurchaseFailed(commodity, std::string(kChargeFailed));
}

}  // namespace holdout

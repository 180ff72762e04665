#pragma once
// The purchase entry: a product name becomes a Commodity from the fixed catalogue and goes to the
// deposit screen; how its charge ended comes back from FunctionDefine and goes out again as
// PurchaseCompleted or PurchaseFailed, which the services hub credits or ignores. No app store is
// involved. Sits on the services hub's persistent object; the first one to wake is the instance.
//
//   InAppPurchasing::Instance()->Purchase("12000COINS");

#include <string>
#include <string_view>
#include <vector>

#include "net/gameserver/Commodity.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/ObjectRef.h"
#include "store/ProductData.h"

namespace holdout {

class FunctionDefine;

class InAppPurchasing final : public Component {
public:
    // The thirteen packs in catalogue order (six coin packs, then seven gem packs), each under
    // its product name.
    static const std::vector<ProductData>& productDataDict();
    static constexpr int kCoinPacks = 6;  // the catalogue's first rows
    // The row of the name, or the fallback row (index 100, 500, $5) carrying the name asked for.
    static ProductData ProductOf(std::string_view productName);
    // The commodity a purchase of the product pays for: also how an order found again later is
    // rebuilt.
    static Commodity CommodityOf(std::string_view productName);

    static InAppPurchasing* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens the deposit screen for the product; the outcome arrives later as an event.
    void Purchase(std::string_view productName);
    void OnChargeSuccess(const Commodity& commodity);
    void OnChargeFailed(const Commodity& commodity);

    static inline Event<const Commodity&> PurchaseCompleted;
    static inline Event<const Commodity&, const std::string&> PurchaseFailed;  // with the reason
    static inline Event<> RestoreCompleted;

private:
    // Takes both outcomes from the payment configuration, once however often it is asked.
    void Register(FunctionDefine& payment);
    void Unregister();

    static inline Ref<InAppPurchasing> instance_;
    Ref<FunctionDefine> registeredWith_;
};

}  // namespace holdout

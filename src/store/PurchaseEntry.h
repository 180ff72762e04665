#pragma once
// Where the store buttons (coin packs, gem packs) ask to buy a product. The payment flow installs
// itself here; until it does, a stand-in tells the player the store is not open yet.
//
//   PurchaseEntry::Current().Purchase("Gems_500");

#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class PurchaseEntry {
public:
    virtual ~PurchaseEntry() = default;

    static PurchaseEntry& Current();
    // Null puts the stand-in back. The caller keeps `entry` alive while installed.
    static void Install(PurchaseEntry* entry);

    virtual void Purchase(std::string_view productName) = 0;
};

// Refuses every purchase with a notification; remembers what was asked for.
class StandInPurchaseEntry final : public PurchaseEntry {
public:
    static constexpr std::string_view kNotice = "Store not available yet";

    static StandInPurchaseEntry& Shared();
    void Purchase(std::string_view productName) override;

    const std::vector<std::string>& requested() const { return requested_; }
    void Clear() { requested_.clear(); }

private:
    std::vector<std::string> requested_;
};

}  // namespace holdout

/*
 * Wires the store's buttons at Start and passes pack purchases and advertisement requests to the
 * services hub. Free coins take a longer path: the button asks the hub and raises
 * isClickFreeCoins, then onClickFreeCoinCallBack lowers it, draws an amount and hands it to the
 * reward screen, which writes the coins to the profile itself. This class only reads "Money" for
 * its label, when the store is enabled and when CoinTexts::Refresh is raised.
 */
#include "store/ShopCoins.h"

#include <array>

#include "common/DebugLog.h"
#include "common/RandomCenter.h"
#include "common/RequiredField.h"
#include "platform/core/GameObject.h"
#include "platform/services/MobileServices.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"
#include "store/AllServicesControls.h"
#include "store/CoinText.h"
#include "store/RewardUIController.h"

namespace holdout {
namespace {

constexpr int kRewardStep = 5;  // free coins come in fives

using HubOperation = void (AllServicesControls::*)();
// The order must match the button array in Start, which pairs the two by index: entry 0 belongs to
// IAP1, entry 5 to IAP6.
constexpr std::array<HubOperation, 6> kCoinPacks{
    &AllServicesControls::Purchase_Product_IAP1_5000Coins,   &AllServicesControls::Purchase_Product_IAP2_12000Coins,
    &AllServicesControls::Purchase_Product_IAP3_30000Coins,  &AllServicesControls::Purchase_Product_IAP4_70000Coins,
    &AllServicesControls::Purchase_Product_IAP5_150000Coins, &AllServicesControls::Purchase_Product_IAP6_400000Coins,
};

// The hub lives in the menu's persistent objects; a scene composed without it only logs.
void AskHub(HubOperation operation) {
    AllServicesControls* hub = AllServicesControls::Instance();
    if (!hub) {
        DebugLog::LogWarning("ShopCoins: no services hub in this run");
        return;
    }
    (hub->*operation)();
}

// Null both when rewardUI is not set and when its object carries no RewardUIController, so callers
// need a single check.
RewardUIController* RewardScreenOf(const ShopCoins& store) {
    GameObject* screen = Require(store, store.rewardUI, "rewardUI");
    return screen ? screen->GetComponent<RewardUIController>() : nullptr;
}

}  // namespace

void ShopCoins::Start() {
    TakeInstance();
    CoinTexts::Refresh.Add([this] { UpdateCoinTxt(); }, Ref<ShopCoins>(this));
    const std::array<Ref<Button>*, 6> packs{&IAP1, &IAP2, &IAP3, &IAP4, &IAP5, &IAP6};
    // Each handler captures its operation by value, because the loop index and the local array are
    // gone by the time a click arrives.
    for (std::size_t i = 0; i < packs.size(); ++i)
        OnClick(*this, *packs[i], "IAP" + std::to_string(i + 1), [operation = kCoinPacks[i]] {
            PlayClickSound();
            AskHub(operation);
        });
    OnClick(*this, IAPFreeCoins, "IAPFreeCoins", [this] { OnClickFreeCoins(); });
    OnClick(*this, BackBtn, "BackBtn", [this] { OnClickBack(); });
}

void ShopCoins::OnDestroy() { LeaveInstance(); }

// The balance is shown from the first frame too: the store may open long after the last credit.
void ShopCoins::OnEnable() {
    UpdateCoinTxt();
    if (GameObject* panel = Require(*this, panel_IAP, "panel_IAP")) PopIn(*panel);
}

void ShopCoins::Update() {
    if (Button* button = IAPFreeCoins.Get()) button->SetInteractable(MobileServices::Current().IsRewardedAdReady());
}

void ShopCoins::UpdateCoinTxt() {
    if (Label* coins = Require(*this, CoinTex, "CoinTex")) coins->text = CoinText(ProfileStore::ReadInt("Money"));
}

void ShopCoins::OnClickFreeCoins() {
    PlayClickSound();
    AskHub(&AllServicesControls::ShowRewardedAds);
    isClickFreeCoins = 1;
}

void ShopCoins::OnClickBack() {
    PlayClickSound();
    if (GameObject* store = Require(*this, ShopCoinsObj, "ShopCoinsObj")) store->SetActive(false);
}

void ShopCoins::onClickFreeCoinCallBack() {
    isClickFreeCoins = 0;
    ShowRewardUI(DrawFreeCoins());
}

// The top value comes only from a draw of exactly that: for 20 to 50, 50 has 1 chance in 31 and
// each other value 5 in 31.
int ShopCoins::DrawFreeCoins() const {
    // The + 1 lets the maximum itself be drawn. Integer division then drops the remainder: 37
    // becomes 35 and 50 stays 50. A minimum that is no multiple of 5 can be undercut, as a draw of
    // 22 gives 20.
    int draw = RandomCenter::Instance().GetIntRange(minRewardCoinValue, maxRewardCoinValue + 1);
    return draw / kRewardStep * kRewardStep;
}

void ShopCoins::ShowRewardUI(int reward) {
    RewardUIController* screen = RewardScreenOf(*this);
    if (!screen) return DebugLog::LogError("ShopCoins: no reward screen; " + std::to_string(reward) + " free coins not given");
    SetShown(rewardUI, true);
    SetShown(rewardUIBG, true);
    screen->Reward(reward);
    // The id doubles as a guard: a second reward before the screen has closed finds it nonzero and
    // adds no second handler.
    if (closedHandler_ == 0) closedHandler_ = RewardUIController::RewardUIClosed.Add([this] { OnRewardUIClosed(); }, Ref<ShopCoins>(this));
}

// Unsubscribes while RewardUIClosed is still being raised, so the event has to allow removal from
// inside a handler.
void ShopCoins::OnRewardUIClosed() {
    RewardUIController::RewardUIClosed.Remove(closedHandler_);
    closedHandler_ = 0;
}

void ShopCoins::HideRewardUI() {
    RewardUIController* screen = RewardScreenOf(*this);
    if (screen) screen->Close();
    // Read after Close, the flag tells whether the request was refused: still true means a
    // count-up is running. Without a reward screen there is nothing to wait for, and the
    // background goes at once.
    if (!screen || !screen->isRewarding) SetShown(rewardUIBG, false);
}

}  // namespace holdout

#pragma once
// The loadout screen before a level: buy towers with coins and pick up to five of the ten to
// take along. The five slots are stored as "NumberGun" (one character a slot: '0' empty, '1' to
// '9', 'a' for tower 10), the bought towers as the digit string "Bought" (digit d: buy button
// d - 1). Play closes the gate and loads the chosen level; Back returns to the level map.

#include <array>
#include <functional>
#include <string>

#include "common/SceneInstance.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "scenekit/SoundManager.h"

namespace holdout {

class Button;
class Label;

class PickGun final : public Component, public SceneInstance<PickGun> {
public:
    static constexpr int kTowers = 10;
    static constexpr int kBuyButtons = 9;
    static constexpr int kSlots = 5;
    static constexpr int kMarkers = 4;  // empty-slot markers: gun_War[10] to gun_War[13]

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnclickGunMain(int index);  // pick tower index + 1
    void DelGunWar(int index);       // put tower index + 1 back
    void OnclickBuy(int index);
    void OnClickBack();
    void OnClickPlay();
    void OnClickUpgrade();
    void OnClickShopCoins();
    void OnclickFreeMONEY() {}
    // Empty slots.
    int Count0() const;
    // After the store added coins: the balance with digit grouping until the next frame.
    void UpdateCoinsTxt();

    // Scene data.
    Ref<Button> btn_Back, btn_Play, btn_upgrade, btn_ShopCoins;
    ObjectRef panel_PickGun, panel_Scroll, panel_ShopCoins;
    std::array<Ref<Button>, kTowers> gun_Main;    // pick button of each tower
    std::array<Ref<Button>, kBuyButtons> btn_Buy;  // child 1 of each holds the price text
    std::array<ObjectRef, kTowers> selected;
    std::array<ObjectRef, kTowers + kMarkers> gun_War;  // slot icon of each tower, then the markers
    std::array<ObjectRef, kTowers> growLight;
    Ref<Label> money;
    Clip PickMONEYSound;   // a purchase went through
    Clip DontClick_sound;  // too few coins

    std::array<int, kSlots> gun_Number{};  // 0 empty, else the tower number
    std::string NumberGun;                 // "NumberGun" as read when shown
    std::string GunBought;                 // "Bought" as read when shown

private:
    void ReadSlots();
    void WriteSelection();
    void ShowTower(int index, bool picked);
    void ShowMarkers(int count);
    // The price on a buy button; -1 (and an error in the log) when it does not read as one.
    int PriceOf(int index) const;
    void Leave(std::function<void()> load);

    bool leaving_ = false;  // the gate is closing over the loadout
};

}  // namespace holdout

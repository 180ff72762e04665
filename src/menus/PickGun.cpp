/*
 * Lets the player choose which towers to take into a level, buy more of them, and leave for the
 * level or the upgrade shop. gun_Number holds one tower number per slot, with 0 for empty, and is
 * the selection that the icons and empty-slot markers display. OnEnable rebuilds it from the
 * stored string, picks and put-backs change it in memory, and WriteSelection turns it back into
 * text. Leaving goes through Leave, whose leaving_ flag blocks Back, Play and Upgrade until the
 * scene changes or the load fails.
 */
#include "menus/PickGun.h"

#include <algorithm>
#include <charconv>

#include "common/RequiredField.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/MobileServices.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"
#include "store/CoinText.h"

namespace holdout {
namespace {

constexpr int kNoTower = 0;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// A slot character: '0' empty, '1' to '9' those towers, 'a' tower 10; -1 for anything else.
int TowerOf(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == 'a') return 10;
    return -1;
}

// The inverse of TowerOf for 0 to 10; tower 10 needs a letter so that each slot stays one
// character wide.
char CharOf(int tower) { return tower == 10 ? 'a' : static_cast<char>('0' + tower); }

void Pop(const ObjectRef& part, float seconds) {
    GameObject* p = part.Get();
    if (!p) return;
    // Setting 1.2 first gives the tween the same starting size however the previous one ended.
    SetSize(part, 1.2f);
    Tweens::Scale(*p, {1, 1}, seconds);
}

void PlayEffect(const Clip& clip) {
    if (SoundManager* sounds = SoundManager::instance()) sounds->PlaySingle(clip);
}

}  // namespace

void PickGun::Start() {
    TakeInstance();  // the loadout screen that started last
    CoinTexts::Refresh.Add([this] { UpdateCoinsTxt(); }, Ref<PickGun>(this));
    OnClick(*this, btn_Back, "btn_Back", [this] { OnClickBack(); });
    OnClick(*this, btn_Play, "btn_Play", [this] { OnClickPlay(); });
    OnClick(*this, btn_upgrade, "btn_upgrade", [this] { OnClickUpgrade(); });
    OnClick(*this, btn_ShopCoins, "btn_ShopCoins", [this] { OnClickShopCoins(); });
    // The handlers capture i by value because they run long after the loop has ended.
    for (int i = 0; i < kTowers; ++i) {
        OnClick(*this, gun_Main[At(i)], FieldEntry("gun_Main", At(i)), [this, i] { OnclickGunMain(i); });
        if (GameObject* icon = Require(*this, gun_War[At(i)], FieldEntry("gun_War", At(i))))
            OnClick(*this, icon->GetComponent<Button>(), FieldEntry("gun_War", At(i)), [this, i] { DelGunWar(i); });
    }
    for (int i = 0; i < kBuyButtons; ++i)
        OnClick(*this, btn_Buy[At(i)], FieldEntry("btn_Buy", At(i)), [this, i] { OnclickBuy(i); });
}

void PickGun::OnDestroy() { LeaveInstance(); }

void PickGun::OnEnable() {
    Pop(panel_PickGun, 0.5f);
    Pop(panel_Scroll, 0.3f);
    NumberGun = ProfileStore::ReadString("NumberGun");
    if (Label* label = money.Get()) label->text = std::to_string(ProfileStore::ReadInt("Money"));
    // Icons and markers are all hidden first, because ReadSlots only turns on the ones it needs.
    for (const ObjectRef& icon : gun_War) SetShown(icon, false);
    ReadSlots();
    GunBought = ProfileStore::ReadString("Bought");
    // Each digit is a tower number counted from 1, so '1' hides btn_Buy[0].
    for (char c : GunBought)
        if (c >= '1' && c <= '9') SetShown(btn_Buy[At(c - '1')], false);
}

// A slot the store does not hold as a tower of its own (a short or damaged string, a tower
// already in an earlier slot) is read as empty, so every tower sits in one slot at most.
void PickGun::ReadSlots() {
    int markers = 0;
    for (int s = 0; s < kSlots; ++s) {
        SetShown(gun_Main[0], !(growLight[0] && growLight[0]->activeSelf()));
        // The string "30a" puts tower 3 in slot 0, leaves slot 1 empty and puts tower 10 in slot
        // 2; slots past its end are empty.
        int tower = s < static_cast<int>(NumberGun.size()) ? TowerOf(NumberGun[At(s)]) : kNoTower;
        // Only slots before s are searched, since later ones may still hold values from the
        // previous opening.
        bool repeated = tower > 0 && std::find(gun_Number.begin(), gun_Number.begin() + s, tower) != gun_Number.begin() + s;
        if (tower < 0 || repeated) {
            Log::Warning("<color=yellow>NumberGun \"" + NumberGun + "\": slot " + std::to_string(s) + " read as empty</color>");
            tower = kNoTower;
        }
        gun_Number[At(s)] = tower;
        if (tower != kNoTower) {
            ShowTower(tower - 1, true);
        } else if (markers < kMarkers) {
            // The markers come after the kTowers tower icons in gun_War, and one is shown per
            // empty slot up to kMarkers.
            SetShown(gun_War[At(kTowers + markers++)], true);
        }
    }
}

void PickGun::Update() {
    if (Label* label = money.Get()) label->text = std::to_string(ProfileStore::ReadInt("Money"));
}

void PickGun::UpdateCoinsTxt() {
    if (Label* label = money.Get()) label->text = CoinText(ProfileStore::ReadInt("Money"));
}

int PickGun::Count0() const { return static_cast<int>(std::count(gun_Number.begin(), gun_Number.end(), kNoTower)); }

// Writes one character per slot in slot order, empty ones included, so positions survive the round
// trip: 3, 0, 10 becomes "30a".
void PickGun::WriteSelection() {
    std::string text;
    for (int tower : gun_Number) text += CharOf(tower);
    ProfileStore::WriteString("NumberGun", text);
    ProfileStore::Flush();
}

// Takes an index counted from 0, while gun_Number stores index + 1. The tower's own button is
// shown exactly when its three picked looks are not.
void PickGun::ShowTower(int index, bool picked) {
    SetShown(gun_War[At(index)], picked);
    SetShown(growLight[At(index)], picked);
    SetShown(selected[At(index)], picked);
    SetShown(gun_Main[At(index)], !picked);
}

void PickGun::ShowMarkers(int count) {
    for (int m = 0; m < kMarkers; ++m) SetShown(gun_War[At(kTowers + m)], m < count);
}

void PickGun::OnclickGunMain(int index) {
    WriteSelection();
    PlayClickSound();
    int empty = Count0();
    // Past this return at least one slot is empty, so the search for kNoTower below cannot come
    // back with end().
    if (empty == 0) return;
    int tower = index + 1;
    auto slot = std::find(gun_Number.begin(), gun_Number.end(), tower);
    if (slot != gun_Number.end()) {
        // Offsets the subtraction below: with 2 slots empty, picking a tower already taken still
        // shows 2 markers, while a new pick shows 1.
        ++empty;  // already taken along: nothing placed
    } else {
        *std::find(gun_Number.begin(), gun_Number.end(), kNoTower) = tower;
        ShowTower(index, true);
    }
    ShowMarkers(empty - 1);
}

void PickGun::DelGunWar(int index) {
    ShowTower(index, false);
    auto slot = std::find(gun_Number.begin(), gun_Number.end(), index + 1);
    if (slot != gun_Number.end()) *slot = kNoTower;
    // Counted after the slot is cleared, so the freed slot gets its marker back.
    ShowMarkers(Count0());
}

// The price is whatever the label on the button's second child says, so that text must stay a bare
// number.
int PickGun::PriceOf(int index) const {
    Button* button = btn_Buy[At(index)].Get();
    Transform* child = button && button->transform().childCount() > 1 ? button->transform().GetChild(1) : nullptr;
    Label* label = child ? child->gameObject().GetComponent<Label>() : nullptr;
    int price = -1;
    if (label) {
        const std::string& text = label->text;
        // The whole text has to parse: "250" gives 250, while "250 c", an empty label or a
        // negative number gives -1.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
        if (error != std::errc() || end != text.data() + text.size() || price < 0) price = -1;
    }
    if (price < 0) Log::Error("<color=orange>buy button " + std::to_string(index) + " shows no price; not selling</color>");
    return price;
}

// A price that cannot be read refuses the purchase rather than giving the tower away.
void PickGun::OnclickBuy(int index) {
    int price = PriceOf(index);
    int coins = ProfileStore::ReadInt("Money");
    // Having exactly the price is enough; the check also keeps the balance from going below zero.
    if (price < 0 || coins < price) return PlayEffect(DontClick_sound);
    SetShown(btn_Buy[At(index)], false);
    ProfileStore::WriteInt("Money", coins - price);
    if (Label* label = money.Get()) label->text = std::to_string(coins - price);
    // Appends the tower number to the stored list, which OnEnable reads to keep the button hidden
    // next time.
    ProfileStore::WriteString("Bought", ProfileStore::ReadString("Bought") + std::to_string(index + 1));
    PlayEffect(PickMONEYSound);
}

void PickGun::OnClickBack() {
    if (leaving_) return;  // hiding the screen now would stop the scene change
    WriteSelection();
    PlayClickSound();
    SetShown(panel_PickGun, false);
}

void PickGun::OnClickPlay() {
    if (leaving_) return;
    MobileServices::Current().ShowInterstitial();
    WriteSelection();
    PlayClickSound();
    // Level scenes sit one build index above their level number, so level 4 loads scene 5. The
    // index is stored here and read back when the gate has closed.
    int scene = ProfileStore::ReadInt("Level") + 1;
    ProfileStore::WriteInt("IDSceneIsLoaded", scene);
    StopMusic();
    Leave([this] {
        // A failed load clears the flag so the screen's buttons respond again.
        if (!Engine::Current().scenes().LoadScene(ProfileStore::ReadInt("IDSceneIsLoaded"))) leaving_ = false;
    });
}

// Picks are stored at the next pick, Back or Play; going to the shop stores them too, or the
// last pick and every put-back since would be lost with the scene.
void PickGun::OnClickUpgrade() {
    if (leaving_) return;
    WriteSelection();
    PlayClickSound();
    Leave([this] {
        if (!Engine::Current().scenes().LoadScene("Upgrade")) leaving_ = false;
        MobileServices::Current().ShowInterstitial();
    });
}

void PickGun::Leave(std::function<void()> load) {
    // Set before the routine starts, so a second press during the gate's two seconds of waiting
    // cannot begin another scene change.
    leaving_ = true;
    StartRoutine(GateTransition(std::move(load)));
}

void PickGun::OnClickShopCoins() {
    PlayClickSound();
    SetShown(panel_ShopCoins, true);
}

}  // namespace holdout

/*
 * Builds the two halves of the lightning strike and joins them: a HUD button that carries a
 * ZeusWeapon, and a scene object with an animator and a SupportAnimation above a flash and three
 * bolts. CreateLevelLightning makes the button first, because the strike keeps a pointer to it,
 * and returns it so that the HUD can place it. The button, the flash and the bolts start inactive.
 */
#include "app/scenes/LevelLightning.h"

#include <string>

#include "app/scenes/UiParts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenekit/FlashGuard.h"
#include "towers/SupportAnimation.h"
#include "towers/ZeusWeapon.h"

namespace holdout {
namespace {

constexpr Vec2 kBottomRight{1, 0};
constexpr int kFlashOrder = 30;  // over enemies, their effects and money popups
// One above the flash, so that the bolts are drawn over it and not washed out.
constexpr int kBoltOrder = 31;
constexpr Vec2 kField{24, 13.5f};

struct BoltSpot {
    const char* name;
    Vec2 at;
};
constexpr BoltSpot kBolts[] = {{"Bolt1", {-6, 1.5f}}, {"Bolt2", {0.5f, -2}}, {"Bolt3", {6.5f, 1.5f}}};

// A controller that fails to load is only logged: the object stays without an Animator and
// building goes on. The error branch reads the first error, so a load without a controller must
// report at least one.
void Animate(GameObject& object, const std::string& controller) {
    AnimatorControllerLibrary::Loaded loaded = AnimatorControllerLibrary::Shared().Get(controller);
    if (loaded.controller) {
        object.AddComponent<Animator>(loaded.controller);
    } else {
        Log::Error("the " + object.name() + " cannot animate: " + loaded.errors.front().Describe());
    }
}

// The gem price under the button: a gem and "7".
GameObject& PriceTag(Transform& button) {
    GameObject& tag = ui::Panel("Gems", button, {{0.5f, 0}, {0, -10}, {92, 38}}, "ui/panel_dark");
    ui::Panel("Icon", tag.transform(), {{0, 0.5f}, {22, 0}, {28, 28}}, "icons/gem");
    ui::Text("Price", tag.transform(), {{0.5f, 0.5f}, {14, 2}, {50, 34}}, std::to_string(ZeusWeapon::kGemPrice), 26);
    return tag;
}

// Has the same place and size as the price tag, so the two must not be shown together.
GameObject& FreeTag(Transform& button) {
    GameObject& tag = ui::Panel("Free", button, {{0.5f, 0}, {0, -10}, {92, 38}}, "ui/button_green");
    ui::Text("Text", tag.transform(), {{0.5f, 0.5f}, {0, 2}, {92, 34}}, "FREE", 24);
    tag.SetActive(false);  // offered only while an advertisement is ready and gems are short
    return tag;
}

// Hidden until the strike reveals it; the animator comes first so that the button's "On" lands
// after the animator's own fresh start. Where it stands is the HUD's choice (LevelHud), clear of
// the slots.
GameObject& CreateButton(Transform& hud) {
    Button& button = ui::IconButton(ZeusWeapon::kButtonName, hud, {kBottomRight, {-320, 100}, {104, 104}}, "lightning");
    GameObject& object = button.gameObject();
    object.SetActive(false);
    Animate(object, "ZeusBtn");
    ZeusWeapon& weapon = object.AddComponent<ZeusWeapon>();
    weapon.ZeusBtn = &button;
    weapon.Gems = &PriceTag(object.transform());
    weapon.Free = &FreeTag(object.transform());
    // The handler keeps a reference to the weapon, which sits on the button's own object; the
    // weapon must stay there as long as the button can be pressed.
    button.onClick.Add([&weapon] { weapon.ZeusWeaponClicked(); });
    return object;
}

GameObject& Layer(Scene& scene, Transform& strike, const char* name, const char* sprite, Vec2 at, Vec2 size, int order) {
    GameObject& object = scene.CreateObject(name, &strike);
    object.transform().SetLocalPosition(at);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>(sprite, size);
    renderer.sortingOrder = order;
    object.SetActive(false);
    return object;
}

void CreateStrike(Scene& scene, GameObject& button) {
    GameObject& strike = scene.CreateObject(SupportAnimation::kObjectName);
    // The flash is centred on the strike's origin and covers the whole 24 by 13.5 field; it alone
    // gets a FlashGuard.
    Layer(scene, strike.transform(), "Flash", "effects/flash", {}, kField, kFlashOrder).AddComponent<FlashGuard>();
    for (const BoltSpot& bolt : kBolts) Layer(scene, strike.transform(), bolt.name, "effects/lightning", bolt.at, {2.4f, 4.8f}, kBoltOrder);
    Animate(strike, "LightningStrike");
    strike.AddComponent<SupportAnimation>().ZeusBtn_OrDropBombBtn = &button;
}

}  // namespace

GameObject& CreateLevelLightning(Scene& scene, Transform& hud) {
    GameObject& button = CreateButton(hud);
    CreateStrike(scene, button);
    return button;
}

}  // namespace holdout

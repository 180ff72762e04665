/*
 * Builds the free-coins screen as two siblings on one canvas: a dimmed background and a full-size
 * transparent screen that takes the taps. The RewardUIController on the screen is given pointers
 * to the gift box, sunburst, coins and ribbon as they are made. Animated parts get their
 * controllers by name from the shared library. The caller receives references to the two roots,
 * both hidden, and shows them itself.
 */
#include "app/scenes/RewardScreen.h"

#include <string>

#include "app/scenes/UiParts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "store/RewardBurstAnimation.h"
#include "store/RewardUIController.h"
#include "scenekit/FlashGuard.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kOverStore = 12;  // above the coin store, below the menu's dialogs

GameObject& Decor(const std::string& name, Transform& parent, const Place& place, const std::string& sprite) {
    GameObject& part = ui::Panel(name, parent, place, sprite);
    // Decoration must not catch taps: they have to reach the full-size image behind it, which
    // belongs to the closing button.
    part.GetComponent<Image>()->raycastTarget = false;
    return part;
}

void Animate(GameObject& object, const std::string& controller) {
    AnimatorControllerLibrary::Loaded loaded = AnimatorControllerLibrary::Shared().Get(controller);
    // A controller that fails to load costs only the motion: the first error is logged, the object
    // stays without an Animator, and the rest of the screen is still built.
    if (loaded.controller) {
        object.AddComponent<Animator>(loaded.controller);
    } else {
        Log::Error("the reward screen cannot animate: " + loaded.errors.front().Describe());
    }
}

// The flash when the coins are credited: its animator shows and hides the light itself.
void BuildBurst(Transform& screen) {
    GameObject& burst = ui::Part("RewardBurst", screen, {kCentre, {0, 10}, {100, 100}});
    GameObject& light = Decor("Sunburst", burst.transform(), {kCentre, {}, {460, 460}}, "store/burst");
    // Only the light starts hidden. The animator sits on its parent, which stays active within the
    // screen and so can switch the light on.
    light.SetActive(false);
    light.AddComponent<FlashGuard>();
    Animate(burst, "RewardBurst");
    burst.AddComponent<RewardBurstAnimation>();
}

void BuildReward(Transform& screen, RewardUIController& controller) {
    GameObject& reward = ui::Part("reward", screen, {kCentre, {0, 10}, {380, 140}});
    GameObject& coin = Decor("coinIcon", reward.transform(), {kCentre, {-100, 0}, {120, 120}}, "icons/coin");
    Label& count = ui::Text("rewardText", reward.transform(), {kCentre, {70, 4}, {220, 130}}, "0", 100, ui::kGold);
    count.alignment = TextAlign::MiddleLeft;
    Animate(reward, "RewardCoins");
    controller.reward = &reward;
    controller.coinIcon = &coin;
    controller.rewardText = &count;
}

void BuildCongrats(Transform& screen, RewardUIController& controller) {
    GameObject& congrats = Decor("congratsText", screen, {kCentre, {0, 210}, {640, 124}}, "ui/title_ribbon");
    ui::Text("Text", congrats.transform(), {kCentre, {0, 6}, {560, 80}}, "FREE COINS!", 52);
    // Shown with the congratulations, under the coins.
    ui::Text("text_Tap", congrats.transform(), {kCentre, {0, -440}, {560, 50}}, "Tap to continue", 30, ui::kLightText);
    controller.congratsText = &congrats;
}

}  // namespace

RewardScreen BuildRewardScreen(Scene& scene) {
    GameObject& canvas = CreateCanvas(scene, "RewardCanvas");
    canvas.GetComponent<Canvas>()->sortingOrder = kOverStore;
    // Created before the screen so that it lies behind it. It is a sibling and not a child, so
    // each of the two has to be shown and hidden separately.
    GameObject& background = ui::Shade("rewardUIBG", canvas.transform(), 225);
    background.SetActive(false);

    GameObject& screen = CreateUiObject("rewardUI", canvas.transform());
    screen.GetComponent<RectTransform>()->Stretch();
    // Hidden before the controller is added, whose pointers are filled in one by one down to the
    // end of this function. Showing the screen earlier would wake it half wired.
    screen.SetActive(false);
    screen.AddComponent<Image>("", Color::Rgb(0, 0, 0, 0));  // a tap anywhere closes it, once the count-up is done
    RewardUIController& controller = screen.AddComponent<RewardUIController>();
    // The handler keeps a plain reference to the controller, which works because button and
    // controller sit on the same object and go away together.
    screen.AddComponent<Button>().onClick.Add([&controller] { controller.Close(); });
    // Later siblings are drawn over earlier ones, so the order of these calls is the order of the
    // layers: glow, sunburst, flash, gift box, coins and the ribbon on top.
    Decor("Glow", screen.transform(), {kCentre, {0, 10}, {420, 420}}, "store/burst").GetComponent<Image>()->color =
        Color::Rgb(255, 255, 255, 110);
    controller.sunburst = &Decor("sunburst", screen.transform(), {kCentre, {0, 10}, {640, 640}}, "store/sunburst");
    BuildBurst(screen.transform());
    controller.animatedGiftBox = &Decor("GiftBox", screen.transform(), {kCentre, {0, 10}, {230, 230}}, "store/gift");
    BuildReward(screen.transform(), controller);
    BuildCongrats(screen.transform(), controller);
    controller.rewardUIBG = &background;
    return {&screen, &background};
}

}  // namespace holdout

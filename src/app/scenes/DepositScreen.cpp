/*
 * Lays out the checkout screen on a canvas of its own: a shade, a panel with the amount and two
 * payment buttons, a close button and a contact button. The canvas is switched off first, filled,
 * given its DepositInfoUI and only then switched on, so the component wakes with the whole tree
 * below it. No button gets a click handler here, and no part is handed to the component.
 */
#include "app/scenes/DepositScreen.h"

#include "app/scenes/UiParts.h"
#include "payment/DepositInfoUI.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

// Higher than the last of the menu's DialogOrder values, Exit at 50, and far below the gate's
// 1000, so the checkout covers the dialogs and the closing doors still cover the checkout.
constexpr int kAboveDialogs = 60;
constexpr Vec2 kCentre{0.5f, 0.5f};

// Offsets add up from parent to parent: the value sits at -14 in Amount, which is at 92 in Info,
// which is at 10 in the panel, so 88 above the panel's middle. The two buttons are 92 apart and 80
// high, which leaves a gap of 12.
void BuildInfo(Transform& main) {
    GameObject& info = ui::Part("Info", main, {kCentre, {0, 10}, {560, 300}});
    GameObject& amount = ui::Part("Amount", info.transform(), {kCentre, {0, 92}, {520, 90}});
    ui::Text("Caption", amount.transform(), {kCentre, {0, 36}, {520, 36}}, "AMOUNT TO PAY", 26, ui::kDarkText);
    ui::Text("Value", amount.transform(), {kCentre, {0, -14}, {520, 70}}, "$0", 62, Color::Rgb(46, 125, 50));
    GameObject& channels = ui::Part("Channels", info.transform(), {kCentre, {0, -60}, {520, 200}});
    ui::CaptionButton("OnPaypal", channels.transform(), {kCentre, {0, 40}, {400, 80}}, "ui/button_blue", "PAY WITH PAYPAL");
    ui::CaptionButton("OnCredit", channels.transform(), {kCentre, {0, -52}, {400, 80}}, "ui/button_orange",
                      "PAY BY CARD");
}

void BuildContact(Transform& main) {
    GameObject& contact = ui::Part("Contact", main, {{0.5f, 0}, {0, 78}, {420, 50}});
    ui::CaptionButton("Button", contact.transform(), {kCentre, {}, {300, 50}}, "ui/button_grey", "CONTACT SUPPORT");
}

}  // namespace

void BuildDepositScreen(Scene& scene) {
    GameObject& canvas = CreateCanvas(scene, "DepositInfoUI");
    canvas.GetComponent<Canvas>()->sortingOrder = kAboveDialogs;
    canvas.SetActive(false);
    ui::Shade("Shade", canvas.transform(), 170);
    GameObject& main = ui::Panel("No_Main", canvas.transform(), {kCentre, {}, {640, 560}}, "ui/panel");
    ui::Panel("Ribbon", main.transform(), {{0.5f, 1}, {0, -6}, {520, 92}}, "ui/title_ribbon");
    ui::Text("Title", main.transform(), {{0.5f, 1}, {0, -2}, {520, 70}}, "CHECKOUT", 44);
    BuildInfo(main.transform());
    ui::IconButton("OnClose", main.transform(), {{1, 1}, {-20, -20}, {76, 76}}, "close", "menu/button_round_red");
    BuildContact(main.transform());
    canvas.AddComponent<DepositInfoUI>();
    canvas.SetActive(true);  // wakes the screen, which hides itself
}

}  // namespace holdout

/*
 * Creates the long-lived objects of the payment flow: configuration, network clients, pending
 * order check, payment screens, notice and waiting overlay. CreatePaymentServices is the single
 * entry and uses the FunctionDefine instance as its mark that the work is done, so calling it
 * again from a later menu does not make duplicates. The notice and the overlay are built here and
 * receive pointers to their own parts; the three larger screens come from their own builders.
 */
#include "app/scenes/PaymentScreens.h"

#include "app/scenes/CardFormScreen.h"
#include "app/scenes/DepositScreen.h"
#include "app/scenes/PayPageScreen.h"
#include "app/scenes/UiParts.h"
#include "net/common/WaittingUI.h"
#include "net/gameserver/GameServerClient.h"
#include "net/paycenter/PayCenterClient.h"
#include "payment/FunctionDefine.h"
#include "menus/ImageSpiner.h"
#include "payment/NoticeToast.h"
#include "payment/WaitingOverlay.h"
#include "payment/PendingOrderCheck.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFactory.h"
#include "store/InAppPurchasing.h"

namespace holdout {
namespace {

// Sorting orders: the payment page is at 70, the waiting overlay at 80 and the notice at 900, so a
// message stays readable even while the overlay covers the page.
constexpr int kAboveThePage = 80;
constexpr int kBelowTheGate = 900;

void BuildNotice(Scene& scene) {
    GameObject& canvas = CreateCanvas(scene, "NoticeCanvas");
    canvas.GetComponent<Canvas>()->sortingOrder = kBelowTheGate;
    // Inactive until the toast has both its panel and its text, so it does not wake with empty
    // pointers.
    canvas.SetActive(false);
    GameObject& panel = ui::Panel("Notice", canvas.transform(), {{0.5f, 0}, {0, 110}, {620, 84}}, "ui/panel_dark");
    NoticeToast& toast = canvas.AddComponent<NoticeToast>();
    toast.panel = &panel;
    toast.text = &ui::Text("Text", panel.transform(), {{0.5f, 0.5f}, {0, 2}, {580, 70}}, "", 36);
    canvas.SetActive(true);
}

// Above the payment screens, below the notice.
void BuildWaitingOverlay(Scene& scene) {
    GameObject& canvas = CreateCanvas(scene, "WaitingCanvas");
    canvas.GetComponent<Canvas>()->sortingOrder = kAboveThePage;
    GameObject& panel = ui::Shade("Waiting", canvas.transform(), 120);
    GameObject& wheel = ui::Panel("Wheel", panel.transform(), {{0.5f, 0.5f}, {0, 30}, {96, 96}}, "icons/settings");
    wheel.AddComponent<ImageSpiner>().speed = -240;
    ui::Text("Text", panel.transform(), {{0.5f, 0.5f}, {0, -50}, {500, 50}}, "Please wait...", 32);
    // Only the panel is hidden. The canvas that carries WaitingOverlay stays active, so the
    // component is awake and can show the panel when needed.
    panel.SetActive(false);
    canvas.AddComponent<WaitingOverlay>().panel = &panel;
    // Later menu scenes return early from CreatePaymentServices and do not rebuild the overlay, so
    // it has to outlive the scene that made it.
    DontDestroyOnLoad(canvas);
}

}  // namespace

void CreatePaymentServices(Scene& scene) {
    if (FunctionDefine::Instance()) return;  // made by an earlier menu scene
    scene.CreateObject("FunctionDefine").AddComponent<FunctionDefine>();
    GameObject& net = scene.CreateObject("Net");
    net.AddComponent<WaittingUI>();
    net.AddComponent<GameServerClient>();
    net.AddComponent<PayCenterClient>();
    // After the clients: it asks through them. A paid order found again is credited as its pack.
    net.AddComponent<PendingOrderCheck>().commodityOf = InAppPurchasing::CommodityOf;
    BuildDepositScreen(scene);
    BuildCardFormScreen(scene);
    BuildPayPageScreen(scene);
    BuildNotice(scene);
    BuildWaitingOverlay(scene);
}

}  // namespace holdout

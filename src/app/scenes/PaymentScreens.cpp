#include "app/scenes/PaymentScreens.h"

#include "app/scenes/DepositScreen.h"
#include "app/scenes/PayPageScreen.h"
#include "net/gameserver/GameServerClient.h"
#include "net/gameserver/WaittingUI.h"
#include "net/paycenter/PayCenterClient.h"
#include "payment/FunctionDefine.h"
#include "payment/PendingOrderCheck.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace holdout {

void CreatePaymentServices(Scene& scene) {
    if (FunctionDefine::Instance()) return;  // made by an earlier menu scene
    scene.CreateObject("FunctionDefine").AddComponent<FunctionDefine>();
    GameObject& net = scene.CreateObject("Net");
    net.AddComponent<WaittingUI>();
    net.AddComponent<GameServerClient>();
    net.AddComponent<PayCenterClient>();
    net.AddComponent<PendingOrderCheck>();  // after the clients: it asks through them
    BuildDepositScreen(scene);
    BuildPayPageScreen(scene);
}

}  // namespace holdout
